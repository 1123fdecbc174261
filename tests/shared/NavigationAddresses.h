#pragma once

#include "web/NavigationPolicy.h"

#include <string>

// Addresses that a page may name, and what becomes of them. The service is velmaro.example, its
// payment provider has the hosts of the release.
struct NavigationAddress {
    std::string written; // by the page
    std::string delivered; // by the engine; empty where it tells no address
    velmaro::AddressUse navigation;
    velmaro::AddressUse newWindow = navigation;
};

inline const auto& navigationAddresses()
{
    using enum velmaro::AddressUse;
    static const NavigationAddress addresses[] = {
        // The service and its payment provider.
        {"https://velmaro.example/online#fuel", "https://velmaro.example/online#fuel", inTab},
        {"https://velmaro.example", "https://velmaro.example/", inTab},
        {"http://velmaro.example/", "http://velmaro.example/", inTab},
        {"HTTPS://Velmaro.EXAMPLE/Help", "https://velmaro.example/Help", inTab},
        {"https://www.velmaro.example/", "https://www.velmaro.example/", inTab},
        {"https://a.b.c.d.velmaro.example/", "https://a.b.c.d.velmaro.example/", inTab},
        {"https://-.velmaro.example/", "https://-.velmaro.example/", inTab},
        {"https://.velmaro.example/", "https://.velmaro.example/", inTab},
        {"https://checkout.velmaro-pay.example/c/1", "https://checkout.velmaro-pay.example/c/1",
            inTab},
        {"https://sandbox.checkout.velmaro-pay.example/",
            "https://sandbox.checkout.velmaro-pay.example/", inTab},
        {"https://eu.Checkout.velmaro-pay.example/", "https://eu.checkout.velmaro-pay.example/",
            inTab},

        // Names that only look like them.
        {"https://velmaro.example./", "https://velmaro.example./", withSystem},
        {"https://velmaro.example../", "https://velmaro.example../", withSystem},
        {"https://notvelmaro.example/", "https://notvelmaro.example/", withSystem},
        {"https://not-velmaro.example/", "https://not-velmaro.example/", withSystem},
        {"https://velmaro.example.elsewhere.example/", "https://velmaro.example.elsewhere.example/",
            withSystem},
        {"https://velmaro.exampl/", "https://velmaro.exampl/", withSystem},
        {"https://elmaro.example/", "https://elmaro.example/", withSystem},
        {"https://example/", "https://example/", withSystem},
        {"https://velmaro-pay.example/", "https://velmaro-pay.example/", withSystem},
        {"https://notcheckout.velmaro-pay.example/", "https://notcheckout.velmaro-pay.example/",
            withSystem},
        {"https://velmaro_example/", "https://velmaro_example/", withSystem},
        {"https://elsewhere.example/velmaro.example", "https://elsewhere.example/velmaro.example",
            withSystem},
        {"https://elsewhere.example?velmaro.example", "https://elsewhere.example/?velmaro.example",
            withSystem},
        {"https://elsewhere.example#@velmaro.example",
            "https://elsewhere.example/#@velmaro.example", withSystem},

        // User information and ports.
        {"https://user:secret@velmaro.example/", "https://user:secret@velmaro.example/", inTab},
        {"https://velmaro.example@elsewhere.example/", "https://velmaro.example@elsewhere.example/",
            withSystem},
        {"https://velmaro.example:443@elsewhere.example/",
            "https://velmaro.example:443@elsewhere.example/", withSystem},
        {"https://a@b@velmaro.example/", "https://a%40b@velmaro.example/", inTab},
        {"https://elsewhere.example/@velmaro.example", "https://elsewhere.example/@velmaro.example",
            withSystem},
        {"https://elsewhere.example\\@velmaro.example",
            "https://elsewhere.example/@velmaro.example", withSystem},
        {"https://velmaro.example%40elsewhere.example/", "", none},
        {"https://velmaro.example:8443/", "https://velmaro.example:8443/", inTab},
        {"https://velmaro.example:443/", "https://velmaro.example/", inTab},
        {"https://velmaro.example:/", "https://velmaro.example/", inTab},
        {"https://velmaro.example:99/", "https://velmaro.example:99/", inTab},
        {"https://velmaro.example:65536/", "https://velmaro.example:65536/", inTab},
        {"https://velmaro.example:eight/", "", none},

        // Other scripts, escapes, and what looks like letters.
        {"https://v\u00ebl.example/", "https://xn--vl-hja.example/", withSystem},
        {"https://XN--VL-JJA.velmaro.example/", "https://xn--vl-jja.velmaro.example/", inTab},
        {"https://\uff56\uff45\uff4c\uff4d\uff41\uff52\uff4f.example/", "https://velmaro.example/",
            inTab},
        {"https://velmaro\u3002example/", "https://velmaro.example/", inTab},
        {"https://ve\u00adlmaro.example/", "https://velmaro.example/", inTab},
        {"https://v\u0435lmaro.example/", "https://xn--vlmaro-3of.example/", withSystem},
        {"https://%56elmaro.example/", "https://velmaro.example/", inTab},
        {"https://elsewhere.example%2f.velmaro.example/", "", none},
        {"https://elsewhere.example%00.velmaro.example/", "", none},
        {"https://vel maro.example/", "", none},

        // Addresses made of numbers.
        {"https://[::1]/", "https://[::1]/", withSystem},
        {"https://[2001:DB8:0:0::1]:8443/", "https://[2001:db8::1]:8443/", withSystem},
        {"https://[::ffff:127.0.0.1]/", "https://[::ffff:7f00:1]/", withSystem},
        {"https://[velmaro.example]/", "", none},
        {"https://127.0.0.1/", "https://127.0.0.1/", withSystem},
        {"https://0x7f.1/", "https://127.0.0.1/", withSystem},
        {"https://017700000001/", "https://127.0.0.1/", withSystem},
        {"https://2130706433/", "https://127.0.0.1/", withSystem},
        {"https://256.0.0.1/", "https://256.0.0.1/", withSystem},

        // Slashes, blanks, and nothing where the host should be.
        {"https:/\\elsewhere.example/", "https://elsewhere.example/", withSystem},
        {"https:\\\\velmaro.example\\a", "https://velmaro.example/a", inTab},
        {"//elsewhere.example/", "https://elsewhere.example/", withSystem},
        {"\\\\elsewhere.example/", "https://elsewhere.example/", withSystem},

        {"http:elsewhere.example", "http://elsewhere.example/", withSystem},
        {"https:////velmaro.example/", "https://velmaro.example/", inTab},
        {"  https://velmaro.example/ ", "https://velmaro.example/", inTab},
        {"ht\ntps://vel\tmaro.exa\rmple/", "https://velmaro.example/", inTab},
        {"https://", "https://", withSystem},
        {"https://?velmaro.example", "https://?velmaro.example", withSystem},
        {"https://:443/", "https://:443/", withSystem},

        // What may stand in an address of a page, but not in one of ours.
        {"https://velmaro.example/?a={b}|c^[d]`e\"f", "https://velmaro.example/?a={b}|c^[d]`e%22f",
            inTab},
        {"https://elsewhere.example/a|b[c]%zz?d=%#e#f{g}",
            "https://elsewhere.example/a|b[c]%zz?d=%#e#f{g}", withSystem},
        {"https://velmaro.example/caf\u00e9 bar?caf\u00e9",
            "https://velmaro.example/caf%C3%A9%20bar?caf%C3%A9", inTab},

        // Other schemes.
        {"mailto:someone@velmaro.example?subject=a b", "mailto:someone@velmaro.example?subject=a b",
            withSystem},
        {"MailTo:someone@velmaro.example", "mailto:someone@velmaro.example", withSystem},
        {"mailto:", "mailto:", withSystem},
        {"tel:+0005550142", "tel:+0005550142", withSystem},
        {"sms:+0005550142", "sms:+0005550142", withSystem, none},
        {"facetime:robin@velmaro.example", "facetime:robin@velmaro.example", withSystem, none},
        {"facetime-audio://robin", "facetime-audio://robin", withSystem, none},
        {"about:blank", "about:blank", inTab, none},
        {"about:srcdoc", "about:srcdoc", inTab, none},
        {"velmaro://drive/42", "velmaro://drive/42", none},
        {"intent://velmaro.example/#Intent;end", "intent://velmaro.example/#Intent;end", none},
        {"view-source:https://velmaro.example/", "view-source:https://velmaro.example/", none},
        {"ftp://velmaro.example/", "ftp://velmaro.example/", none},
        {"wss://velmaro.example/", "wss://velmaro.example/", none},
        {"httpss://velmaro.example/", "httpss://velmaro.example/", none},
        {"data:text/html,velmaro.example", "data:text/html,velmaro.example", none},

        {"file:///etc/passwd", "", none},
        {"javascript:void(0)", "", none},
    };
    return addresses;
}
