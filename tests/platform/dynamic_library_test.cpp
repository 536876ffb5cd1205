/*
 * Checks ProcessLibrary. A library that cannot be loaded throws, and the message starts with its
 * name. For a library that loads, the returned lookup finds exported entry points, gives null for
 * unknown names, and gives the same address when the library is opened a second time.
 */
#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "support/exception_message.h"

namespace nt::platform {
namespace {

TEST(ProcessLibrary, MissingLibraryIsReportedByName) {
  const std::string message = test::MessageOf([] { ProcessLibrary("libnt_no_such_gl.so.1"); });
  // rfind with start position 0 matches only at the front, so this is a prefix test. The OS error
  // text that follows is left unchecked.
  EXPECT_EQ(message.rfind("Library libnt_no_such_gl.so.1 could not be loaded: ", 0), 0u) << message;
}

TEST(ProcessLibrary, RealLibraryResolvesItsSymbolsOnly) {
  const auto lookup = ProcessLibrary("libGL.so.1");
  EXPECT_NE(lookup("glClear"), nullptr);
  EXPECT_EQ(lookup("glNoSuchEntryPointAnywhere"), nullptr);
  // Asked again, the library already loaded answers alike.
  EXPECT_EQ(ProcessLibrary("libGL.so.1")("glClear"), lookup("glClear"));
}

}  // namespace
}  // namespace nt::platform
