#pragma once

#include "web/NavigationPolicy.h"

#include <string>

// An address that a page may name, and what becomes of it. The service is velmaro.example, its
// payment provider has the hosts of the release.
struct NavigationAddress {
    std::string written; // by the page
    velmaro::AddressUse navigation;
    velmaro::AddressUse newWindow = navigation;
    std::string delivered = written; // by the engine; empty where it tells no address
};

// One row for each class of fault.
inline const auto& navigationAddresses()
{
    using enum velmaro::AddressUse;
    static const NavigationAddress addresses[] = {
        // The service and its payment provider.
        {"https://velmaro.example/online#fuel", inTab},
        {"http://velmaro.example/", inTab},
        {"HTTPS://Velmaro.EXAMPLE/Help", inTab, inTab, "https://velmaro.example/Help"},
        {"https://a.b.velmaro.example/", inTab},
        {"https://.velmaro.example/", inTab},
        {"https://checkout.velmaro-pay.example/c/1", inTab},
        {"https://eu.sandbox.checkout.velmaro-pay.example/", inTab},

        // Names that only look like them.
        {"https://velmaro.example./", withSystem},
        {"https://not-velmaro.example/", withSystem},
        {"https://velmaro.example.elsewhere.example/", withSystem},
        {"https://example/", withSystem},
        {"https://velmaro-pay.example/", withSystem},
        {"https://elsewhere.example/velmaro.example", withSystem},
        {"https://elsewhere.example/?velmaro.example", withSystem},
        {"https://elsewhere.example/#@velmaro.example", withSystem},

        // User information and ports.
        {"https://user:secret@velmaro.example:8443/", inTab},
        {"https://velmaro.example:443@elsewhere.example/", withSystem},
        {"https://a@b@velmaro.example/", inTab, inTab, "https://a%40b@velmaro.example/"},
        {"https://elsewhere.example\\@velmaro.example", withSystem, withSystem,
            "https://elsewhere.example/@velmaro.example"},
        {"https://velmaro.example%40elsewhere.example/", none, none, ""},
        {"https://velmaro.example:/", inTab, inTab, "https://velmaro.example/"},
        {"https://velmaro.example:eight/", none, none, ""},

        // Other scripts, escapes, and what looks like letters.
        {"https://v\u0435lmaro.example/", withSystem, withSystem,
            "https://xn--vlmaro-3of.example/"},
        {"https://velmar\uff4f\u3002example/", inTab, inTab, "https://velmaro.example/"},
        {"https://%56elmaro.example/", inTab, inTab, "https://velmaro.example/"},
        {"https://elsewhere.example%2f.velmaro.example/", none, none, ""},
        {"https://elsewhere.example%00.velmaro.example/", none, none, ""},

        // Addresses made of numbers.
        {"https://[2001:DB8:0:0::1]/", withSystem, withSystem, "https://[2001:db8::1]/"},
        {"https://[velmaro.example]/", none, none, ""},
        {"https://0x7f.1/", withSystem, withSystem, "https://127.0.0.1/"},

        // Slashes, blanks, and nothing where the host should be.
        {"https:\\\\velmaro.example\\a", inTab, inTab, "https://velmaro.example/a"},
        {"//elsewhere.example/", withSystem, withSystem, "https://elsewhere.example/"},
        {"ht\ntps://vel\tmaro.exa\rmple/", inTab, inTab, "https://velmaro.example/"},
        {"https://?velmaro.example", withSystem},

        // What may stand in an address of a page, but not in one of ours.
        {"https://elsewhere.example/a|b[c]%zz?d=%#e#f{g}", withSystem},
        {"https://velmaro.example/caf\u00e9 bar", inTab, inTab,
            "https://velmaro.example/caf%C3%A9%20bar"},

        // Other schemes.
        {"mailto:someone@velmaro.example?subject=a b", withSystem},
        {"tel:+0005550142", withSystem},
        {"sms:+0005550142", withSystem, none},
        {"facetime:robin@velmaro.example", withSystem, none},
        {"facetime-audio://robin", withSystem, none},
        {"about:blank", inTab, none},
        {"velmaro://drive/42", none},
        {"httpss://velmaro.example/", none},
        {"data:text/html,velmaro.example", none},
        {"javascript:void(0)", none, none, ""},
    };
    return addresses;
}
