#include "shell/PrivateNetwork.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kw::test {
namespace {

std::string& Why() {
  static std::string why = "the private network was not entered";
  return why;
}

bool LoopbackUp() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (up) {
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    up = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  ::close(fd);
  return up;
}

// The device of each route line, in /proc/net/route (first field, after a heading line: the
// main table) and /proc/net/ipv6_route (last field: every table). A route of another IPv4 table
// needs a link besides lo, which /proc/net/dev shows.
void RoutesPastLoopback(const char* file, bool deviceLast, bool heading, std::ostream& out) {
  std::ifstream in(file);
  std::string line;
  if (heading) std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string field, device;
    while (fields >> field) {
      if (device.empty() || deviceLast) device = field;
    }
    if (!device.empty() && device != "lo") out << "route on " << device << " (" << file << ") ";
  }
}

}  // namespace

std::string LinksPastLoopback() {
  std::ostringstream out;
  // /proc/net is this thread's namespace; /sys/class/net would be the one sysfs was mounted in.
  std::ifstream devices("/proc/net/dev");
  std::string line;
  for (int heading = 0; heading < 2; ++heading) std::getline(devices, line);
  while (std::getline(devices, line)) {
    std::istringstream fields(line.substr(0, line.find(':')));
    std::string device;
    if (fields >> device && device != "lo") out << "link " << device << ' ';
  }
  RoutesPastLoopback("/proc/net/route", false, true, out);
  RoutesPastLoopback("/proc/net/ipv6_route", true, false, out);
  return out.str();
}

void EnterPrivateNetwork() {
  if (::geteuid() != 0) {
    Why() = "a test that listens or connects runs in a network namespace of its own, "
            "which needs root";
    return;
  }
  if (::unshare(CLONE_NEWNET) != 0) {
    Why() = std::string("cannot make a network namespace: ") + std::strerror(errno);
    return;
  }
  if (!LoopbackUp()) {
    Why() = std::string("cannot bring loopback up: ") + std::strerror(errno);
    return;
  }
  const std::string past = LinksPastLoopback();
  Why() = past.empty() ? "" : "the private network leads past loopback: " + past;
}

const std::string& WhyNotPrivate() { return Why(); }

}  // namespace kw::test
