// The namespace the shell tests run in reaches nothing but this machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "tests/shell/PrivateNetwork.h"

namespace kw::test {
namespace {

int ConnectUdp(const char* address) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(9);
  ::inet_pton(AF_INET, address, &to.sin_addr);
  const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  const int error = result == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

TEST(PrivateNetwork, OnlyLoopbackIsUpAndNothingPastItCanBeReached) {
  KW_NEEDS_PRIVATE_NETWORK();
  EXPECT_EQ(LinksPastLoopback(), "");
  EXPECT_EQ(ConnectUdp("127.0.0.1"), 0);
  // An address kept for documentation: on the machine's own network its default route leads
  // there; here no route does.
  EXPECT_EQ(ConnectUdp("192.0.2.1"), ENETUNREACH);
}

}  // namespace
}  // namespace kw::test
