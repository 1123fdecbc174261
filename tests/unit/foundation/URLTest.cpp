#include "platform/foundation/URL.h"

#include <gtest/gtest.h>

using platform::URL;
using Components = std::vector<std::string>;

TEST(URL, tellsItsParts)
{
    struct Case {
        const char* text;
        std::optional<std::string> host, port;
        Components pathComponents;
    };
    const Case cases[] = {
        {"https://user:word@Velmaro.example:8443/online?a#b", "Velmaro.example", "8443",
            {"/", "online"}},
        {"velmaro://page//a%2Fb%20c/", "page", {}, {"/", "a/b c", "/"}},
        {"velmaro://p%41ge/x", "pAge", {}, {"/", "x"}},
        {"velmaro:///page", {}, {}, {"/", "page"}},
        {"velmaro:page/drives", {}, {}, {"page", "drives"}},
        {"https://[2001:db8::1]:/", "2001:db8::1", {}, {"/"}},
    };
    for (const auto& [text, host, port, pathComponents] : cases) {
        const auto url = URL::fromString(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->scheme(), std::string(text, std::string_view(text).find(':')));
        EXPECT_EQ(url->host(), host) << text;
        EXPECT_EQ(url->port(), port) << text;
        EXPECT_EQ(url->pathComponents(), pathComponents) << text;
    }
}

TEST(URL, namesFilesByTheirBytes)
{
    struct Case {
        std::string path, text, name, extension;
    };
    const Case cases[] = {
        {"/data/50%#?.CSV", "file:///data/50%25%23%3F.CSV", "50%#?.CSV", "CSV"},
        {"/data/\xff\n.txt", "file:///data/%FF%0A.txt", "\xff\n.txt", "txt"},
        {"/data/.csv", "file:///data/.csv", ".csv", ""},
        {"/data/version 1.2 final", "file:///data/version%201.2%20final", "version 1.2 final", ""},
    };
    for (const auto& [path, text, name, extension] : cases) {
        const auto url = URL::fileURL(path);
        EXPECT_EQ(url.absoluteString(), text);
        EXPECT_EQ(url.path(), path);
        EXPECT_EQ(url.lastPathComponent(), name);
        EXPECT_EQ(url.pathExtension(), extension) << path;
    }
    EXPECT_EQ(URL::fileURL("/data/").appendingPathComponent("a/b?").path(), "/data/a/b?");
}

TEST(URL, keepsEscapesWhenItEscapesTheRest)
{
    EXPECT_EQ(URL::encodingInvalidCharacters("https://a.example/b%20c d")->absoluteString(),
        "https://a.example/b%20c%20d");
}
