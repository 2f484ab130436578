// The search of marble names folds case across the scripts the names use,
// and keeps a malformed byte of typed text as it is.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/MarbleNames.h"

namespace {

TEST(MarbleNames, FoldingLowersEveryCasedScriptAndKeepsBadBytes) {
    struct Case {
        std::string text, folded;
    };
    const Case cases[] = {
        {"ÅLAND Islands", "åland islands"},
        {"ŁÓDŹ", "łódź"},
        {"МОСКВА Ёж", "москва ёж"},
        {"ΕΛΛΑΔΑ", "ελλαδα"},
        {"AB\xFF", "ab\xFF"},
        {"Z\xC3", "z\xC3"},
        {"日本", "日本"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::MarbleNames::folded(c.text), c.folded) << c.text;
}

}  // namespace
