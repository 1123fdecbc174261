#include "platform/foundation/URL.h"

#include <gtest/gtest.h>

using platform::URL;
using Components = std::vector<std::string>;

TEST(URL, isMadeOfValidTextsOnly)
{
    struct Case {
        std::string text;
        bool isValid;
    };
    const Case cases[] = {
        {"https://velmaro.example/online#drives", true},
        {"https://velmaro.example/online#a%20b", true},
        {"https://velmaro.example/online#a/b?c=d&e;f'()*+,:@!$~-._", true},
        {"https://velmaro.example:8443", true},
        {"https://[::1]:8443/", true},
        {"velmaro://", true},
        {"mailto:someone@velmaro.example", true},
        {"online", true},
        {"", false},
        {"https://velmaro.example/online#a b", false},
        {"https://velmaro.example/online# ", false},
        {"https://velmaro.example/online#a#b", false},
        {"https://velmaro.example/online#50%", false},
        {"https://velmaro.example/online#%zz", false},
        {"https://velmaro.example/online#caf\u00e9", false},
        {"https://velmaro.example/online#a\"b", false},
        {"https://velmaro.example/online#<a>", false},
        {"https://velmaro.example/online#a\\b", false},
        {"https://velmaro.example/online#a\nb", false},
        {std::string("https://velmaro.example/\0online", 31), false},
        {"https://velmaro.example:eight/", false},
        {"https://exa mple/", false},
        {"https://[::1/", false},
        {"1https://velmaro.example/", false},
    };
    for (const auto& [text, isValid] : cases)
        EXPECT_EQ(URL::fromString(text).has_value(), isValid) << text;
}

TEST(URL, tellsItsParts)
{
    struct Case {
        std::string text;
        std::optional<std::string> scheme;
        std::optional<std::string> host;
        std::optional<std::string> port;
        Components pathComponents;
    };
    const Case cases[] = {
        {"https://user:word@Velmaro.example:8443/online?a#b", "https", "Velmaro.example", "8443",
            {"/", "online"}},
        {"VELMARO://Dashboard", "VELMARO", "Dashboard", {}, {}},
        {"velmaro://page/drives/", "velmaro", "page", {}, {"/", "drives", "/"}},
        {"velmaro://page//Drives", "velmaro", "page", {}, {"/", "Drives"}},
        {"velmaro://page/a%2Fb%20c", "velmaro", "page", {}, {"/", "a/b c"}},
        {"velmaro://p%41ge/x", "velmaro", "pAge", {}, {"/", "x"}},
        {"velmaro://page/", "velmaro", "page", {}, {"/"}},
        {"velmaro:///page", "velmaro", {}, {}, {"/", "page"}},
        {"velmaro:page/drives", "velmaro", {}, {}, {"page", "drives"}},
        {"velmaro://", "velmaro", {}, {}, {}},
        {"https://[2001:db8::1]/", "https", "2001:db8::1", {}, {"/"}},
        {"https://velmaro.example:/", "https", "velmaro.example", {}, {"/"}},
        {"//velmaro.example/a", {}, "velmaro.example", {}, {"/", "a"}},
        {"a/b", {}, {}, {}, {"a", "b"}},
    };
    for (const auto& expected : cases) {
        const auto url = URL::fromString(expected.text);
        ASSERT_TRUE(url) << expected.text;
        EXPECT_EQ(url->absoluteString(), expected.text);
        EXPECT_EQ(url->scheme(), expected.scheme) << expected.text;
        EXPECT_EQ(url->host(), expected.host) << expected.text;
        EXPECT_EQ(url->port(), expected.port) << expected.text;
        EXPECT_EQ(url->pathComponents(), expected.pathComponents) << expected.text;
    }
}

TEST(URL, isAnOriginWithNothingAroundSchemeHostAndPort)
{
    for (const auto* text :
        {"https://velmaro.example", "https://velmaro.example:8443", "https://[::1]"})
        EXPECT_TRUE(URL::fromString(text)->isOrigin()) << text;
    for (const auto* text :
        {"https://velmaro.example/", "https://velmaro.example?a", "https://velmaro.example#",
            "https://me@velmaro.example", "velmaro.example", "https://"})
        EXPECT_FALSE(URL::fromString(text)->isOrigin()) << text;
}

TEST(URL, namesFilesByTheirBytes)
{
    struct Case {
        std::string path;
        std::string text;
        std::string name;
        std::string extension;
    };
    const Case cases[] = {
        {"/home/user/a b.csv", "file:///home/user/a%20b.csv", "a b.csv", "csv"},
        {"/data/50%#?.CSV", "file:///data/50%25%23%3F.CSV", "50%#?.CSV", "CSV"},
        {"/data/\xff\n.txt", "file:///data/%FF%0A.txt", "\xff\n.txt", "txt"},
        {"/data/caf\u00e9.tar.gz", "file:///data/caf%C3%A9.tar.gz", "caf\u00e9.tar.gz", "gz"},
        {"/data/.csv", "file:///data/.csv", ".csv", ""},
        {"/data/name.", "file:///data/name.", "name.", ""},
        {"/data/version 1.2 final", "file:///data/version%201.2%20final", "version 1.2 final", ""},
        {"/", "file:///", "/", ""},
    };
    for (const auto& [path, text, name, extension] : cases) {
        const auto url = URL::fileURL(path);
        EXPECT_EQ(url.absoluteString(), text);
        EXPECT_EQ(url.path(), path);
        EXPECT_EQ(url.lastPathComponent(), name);
        EXPECT_EQ(url.pathExtension(), extension) << path;
        EXPECT_TRUE(url.isFileURL());
    }
    EXPECT_FALSE(URL::fromString("https://velmaro.example/a.csv")->isFileURL());
    EXPECT_EQ(URL::fileURL("/data").appendingPathComponent("a/b?").path(), "/data/a/b?");
}
