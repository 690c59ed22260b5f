#include "platform/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

namespace ixen {
namespace {

// A pipe in non-blocking mode, as small as the system allows, read a few bytes at a time by
// another thread: most writes find it full and fail with EAGAIN.
TEST(WriteAll, EveryByteArrivesThroughADescriptorThatTakesAFewAtATime) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  const int readEnd = ends[0];
  fcntl(readEnd, F_SETFL, 0);
  std::string sent;
  for (int i = 0; i < 300000; ++i)
    sent += static_cast<char>('a' + i % 23);
  std::string received;
  std::thread reader([&received, readEnd] {
    char bytes[7];
    ssize_t count = 0;
    while ((count = read(readEnd, bytes, sizeof bytes)) > 0)
      received.append(bytes, static_cast<std::size_t>(count));
  });
  EXPECT_TRUE(WriteAll(ends[1], sent));
  close(ends[1]);
  reader.join();
  close(readEnd);
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
}

TEST(WriteAll, ADescriptorThatFailsForGoodEndsTheWrite) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction earlier {};
  sigaction(SIGPIPE, &ignore, &earlier);
  EXPECT_FALSE(WriteAll(ends[1], "lost"));
  sigaction(SIGPIPE, &earlier, nullptr);
  close(ends[1]);
}

}  // namespace
}  // namespace ixen
