#include "tests/support/testing.h"

#include <drevel_idl.h>

#include "tests/support/servers.h"

namespace {

TEST(Registration, UnregisteringRemovesAllOfOursAndNothingElse) {
    // Three keys for each class, one for the interface and one for the library.
    test::expectUnregistersCleanly(L"Drevel", LIBID_DREVELLib, 2 * 3 + 1 + 1);
}

}  // namespace
