#include "platform/net/url.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace skyvane {

namespace {

struct Case {
    const char* situation;
    std::string_view text;
};

class URLReferences : public testing::TestWithParam<Case> { };
class OtherTexts : public testing::TestWithParam<Case> { };

std::string situation(const testing::TestParamInfo<Case>& info)
{
    return info.param.situation;
}

} // namespace

TEST_P(URLReferences, areKeptAsWritten)
{
    const auto url = URL::parse(GetParam().text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(URL, URLReferences,
    testing::Values(Case{"query", "https://api.example.test/v2/point/51.50000/-0.12000/25?a=b&c=%20#top"},
        Case{"port", "https://example.test:8443/"}, Case{"userInformation", "https://me:word@example.test"},
        Case{"addressOfSixteenBytes", "https://[2001:db8::1]/"},
        Case{"deepLink", "skyvane://aircraft/a1b2c3"},
        Case{"tildeOfAnAnonymousAddress", "skyvane://aircraft/~2c3d4e"}, Case{"noPath", "skyvane://open"},
        Case{"relativePath", "aircraft/a1b2c3"}, Case{"onlyAFragment", "#top"}, Case{"onlyAQuery", "?a"},
        Case{"emptyAuthority", "file:///etc"}, Case{"mail", "mailto:someone@example.test"},
        Case{"subDelimiters", "x:!$&'()*+,;=:@"}),
    situation);

TEST_P(OtherTexts, areNoURL)
{
    EXPECT_FALSE(URL::parse(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(URL, OtherTexts,
    testing::Values(Case{"empty", ""}, Case{"blankInside", "skyvane://aircraft/a1 b2"},
        Case{"blankAtTheEnd", "skyvane://open "}, Case{"blankAtTheStart", " skyvane://open"},
        Case{"lineBreak", "skyvane://open\n"}, Case{"onlyABlank", " "},
        Case{"percentWithoutDigits", "skyvane://%zz"}, Case{"percentAtTheEnd", "skyvane://open%"},
        Case{"percentWithOneDigit", "https://example.test/%2"},
        Case{"letterOutsideASCII", "https://example.test/M\xc3\xbcnchen"},
        Case{"byteOutsideUTF8", "https://\xff"}, Case{"quote", "https://example.test/\""},
        Case{"angleBrackets", "<https://example.test>"}, Case{"backslash", "https:\\\\example.test"},
        Case{"caret", "a^b"}, Case{"braces", "{a}"}, Case{"bar", "a|b"}, Case{"backQuote", "`"},
        Case{"bracketInAPath", "https://example.test/[1]"},
        Case{"openBracketInAHost", "https://[2001:db8::1/"},
        Case{"schemeThatBeginsWithADigit", "1https://example.test"}, Case{"colonInTheFirstSegment", ":open"},
        Case{"portOfLetters", "https://example.test:port/"},
        Case{"zeroByteInside", std::string_view{"skyvane://open\0x", 16}},
        Case{"zeroByteAtTheEnd", std::string_view{"skyvane://open\0", 15}},
        Case{"onlyAZeroByte", std::string_view{"\0", 1}}, Case{"controlCharacter", "a\x7f"}),
    situation);

TEST(URL, looksNoFurtherThanTheTextThatItIsGiven)
{
    const auto url = URL::parse(std::string_view{"skyvane://open and more"}.substr(0, 14));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->text(), "skyvane://open");
}

TEST(URL, schemeIsInLowerCase)
{
    EXPECT_EQ(URL::parse("SkyVane+1.0-a://open")->scheme(), "skyvane+1.0-a");
}

TEST(URL, schemeOfARelativeReferenceIsEmpty)
{
    EXPECT_EQ(URL::parse("aircraft")->scheme(), "");
    EXPECT_EQ(URL::parse("//example.test:80/")->scheme(), "");
    EXPECT_EQ(URL::parse("aircraft/a:b")->scheme(), "");
    EXPECT_EQ(URL::parse("?https://example.test")->scheme(), "");
    EXPECT_EQ(URL::parse("#a:b")->scheme(), "");
}

TEST(URL, textsDecideEquality)
{
    EXPECT_EQ(URL::parse("skyvane://open"), URL::parse("skyvane://open"));
    EXPECT_NE(URL::parse("skyvane://open"), URL::parse("SKYVANE://open"));
}

} // namespace skyvane
