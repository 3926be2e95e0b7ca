#include "net/shell/RouterPort.h"

#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>
#include <sys/select.h>

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

#include "net/LocalNetwork.h"
#include "net/flow/NetEvents.h"
#include "net/shell/Dlopen.h"
#include "net/shell/RequestThread.h"

namespace kw {

namespace {

// The number in the library name stands for its binary interface, and the function types below
// come from the headers used at build time, so name and headers have to change together.
constexpr const char* kUpnpLibrary = "libminiupnpc.so.17";
constexpr const char* kNatpmpLibrary = "libnatpmp.so.1";
constexpr const char* kIgdType = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
constexpr int kDiscoveryMs = 1000;
constexpr unsigned char kSsdpTtl = 2;
constexpr int kUpnpOnlyPermanentLeases = 725;  // the IGD wants a lease of 0: for ever
constexpr int kIgdConnected = 1;
constexpr int kIgdNotConnected = 2;

using Steady = std::chrono::steady_clock;

// decltype takes each signature from the header without referring to the function itself, so the
// program gets no link-time dependency on the library.
struct UpnpApi {
  decltype(&upnpDiscoverDevices) DiscoverDevices;
  decltype(&freeUPNPDevlist) FreeDevlist;
  decltype(&UPNP_GetValidIGD) GetValidIGD;
  decltype(&UPNP_GetIGDFromUrl) GetIGDFromUrl;
  decltype(&UPNPIGD_IsConnected) IsConnected;
  decltype(&FreeUPNPUrls) FreeUrls;
  decltype(&UPNP_GetExternalIPAddress) GetExternalIPAddress;
  decltype(&UPNP_AddPortMapping) AddPortMapping;
  decltype(&UPNP_DeletePortMapping) DeletePortMapping;
};

struct NatpmpApi {
  decltype(&initnatpmp) Init;
  decltype(&closenatpmp) Close;
  decltype(&sendpublicaddressrequest) SendPublicAddressRequest;
  decltype(&sendnewportmappingrequest) SendNewPortMappingRequest;
  decltype(&getnatpmprequesttimeout) GetRequestTimeout;
  decltype(&readnatpmpresponseorretry) ReadResponseOrRetry;
};

// Null when the library or a function of it is missing. Loaded once, on the mapper's thread.
const UpnpApi* Upnp() {
  // A failed load is remembered as well: the static keeps its null, and later attempts skip UPnP
  // without trying the library again.
  static const UpnpApi* const api = []() -> const UpnpApi* {
    shell::LoadedLibrary library(kUpnpLibrary, "Router");
    // Static because the returned pointer refers to it long after this lambda has ended.
    static UpnpApi table;
    library.Get(table.DiscoverDevices, "upnpDiscoverDevices");
    library.Get(table.FreeDevlist, "freeUPNPDevlist");
    library.Get(table.GetValidIGD, "UPNP_GetValidIGD");
    library.Get(table.GetIGDFromUrl, "UPNP_GetIGDFromUrl");
    library.Get(table.IsConnected, "UPNPIGD_IsConnected");
    library.Get(table.FreeUrls, "FreeUPNPUrls");
    library.Get(table.GetExternalIPAddress, "UPNP_GetExternalIPAddress");
    library.Get(table.AddPortMapping, "UPNP_AddPortMapping");
    library.Get(table.DeletePortMapping, "UPNP_DeletePortMapping");
    return library.found() ? &table : nullptr;
  }();
  return api;
}

const NatpmpApi* Natpmp() {
  static const NatpmpApi* const api = []() -> const NatpmpApi* {
    shell::LoadedLibrary library(kNatpmpLibrary, "Router");
    static NatpmpApi table;
    library.Get(table.Init, "initnatpmp");
    library.Get(table.Close, "closenatpmp");
    library.Get(table.SendPublicAddressRequest, "sendpublicaddressrequest");
    library.Get(table.SendNewPortMappingRequest, "sendnewportmappingrequest");
    library.Get(table.GetRequestTimeout, "getnatpmprequesttimeout");
    library.Get(table.ReadResponseOrRetry, "readnatpmpresponseorretry");
    return library.found() ? &table : nullptr;
  }();
  return api;
}

// The documented port, then the one where two Keel War programs meet privately: a friend on
// the outside tries the second first and falls back to the first, so only the first decides
// whether the host can be reached.
constexpr std::uint16_t kPorts[] = {net::kGamePort, net::kFairPort};

std::string PortText(std::uint16_t port) { return std::to_string(port); }

}  // namespace

// The mapper's thread and what it knows of the mapping. It outlives the mapper when the router
// keeps the program waiting at exit; the process then ends it.
struct RouterPortMapper::Worker : shell::RequestThread<Worker, RouterPortMapper> {
  explicit Worker(Options o) : options(std::move(o)) {}

  const Options options;

  // ---- The thread's own ----
  enum class Via { None, Upnp, Natpmp };
  Via via = Via::None;
  int mappedGeneration = 0;
  UPNPUrls urls{};
  IGDdatas data{};
  bool haveUrls = false;
  bool fairMapped = false;  // the fair port too, along with the game port
  // Kept from discovery because renewals send it again; Forget leaves it, and the next UPnP
  // attempt that finds an IGD overwrites it.
  std::string lanAddress;

  // ---- The requests ----

  enum class Outcome { NoAnswer, Refused, Mapped };

  void Attempt(int generation, Steady::time_point deadline) {
    Remove(generation);  // a mapping of an earlier attempt, should one be left
    std::string external;
    Outcome outcome = TryUpnp(deadline, external);
    if (outcome == Outcome::NoAnswer) outcome = TryNatpmp(deadline, external);
    const bool mapped = outcome == Outcome::Mapped;
    if (mapped) mappedGeneration = generation;
    Post([generation, mapped, external](RouterPortMapper& m) {
      m.AttemptDone(generation, mapped, external);
    });
    // Only after the answer: the fair port must not keep the game port's waiting.
    if (mapped && Steady::now() < deadline) fairMapped = MapFairPort(deadline);
  }

  bool MapFairPort(Steady::time_point deadline) {
    if (via == Via::Upnp) return AddUpnpMapping(net::kFairPort) == UPNPCOMMAND_SUCCESS;
    std::string unused;
    return NatpmpMapping(net::kFairPort, net::kLeaseSeconds, deadline, unused) == 0;
  }

  void Renew(int generation) {
    if (via == Via::None || mappedGeneration != generation) return;
    const Steady::time_point deadline =
        Steady::now() + std::chrono::milliseconds(options.attemptMs);
    bool kept = false;
    if (via == Via::Upnp) {
      kept = AddUpnpMapping(net::kGamePort) == UPNPCOMMAND_SUCCESS;
    } else {
      std::string unused;
      kept = NatpmpMapping(net::kGamePort, net::kLeaseSeconds, deadline, unused) == 0;
    }
    if (!kept) {
      if (fairMapped) Unmap(net::kFairPort, deadline);  // of no use alone
      Forget();
    }
    Post([generation, kept](RouterPortMapper& m) { m.RenewDone(generation, kept); });
    // A renewal the router refuses leaves the lease to run out; it is removed at the end all
    // the same.
    if (kept && Steady::now() < deadline) fairMapped = MapFairPort(deadline) || fairMapped;
  }

  // Removes the mappings if they were made for this attempt or one before it.
  void Remove(int upToGeneration) {
    if (via == Via::None || mappedGeneration > upToGeneration) return;
    const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(kQuitWaitMs);
    for (const std::uint16_t port : kPorts)
      if (port != net::kFairPort || fairMapped) Unmap(port, deadline);
    Forget();
  }

  void Unmap(std::uint16_t port, Steady::time_point deadline) {
    if (via == Via::Upnp) {
      Upnp()->DeletePortMapping(urls.controlURL, data.first.servicetype, PortText(port).c_str(),
                                "TCP", nullptr);
    } else {
      std::string unused;
      NatpmpMapping(port, 0, deadline, unused);
    }
  }

  void Forget() {
    via = Via::None;
    fairMapped = false;
    if (haveUrls) Upnp()->FreeUrls(&urls);
    haveUrls = false;
    urls = {};
    data = {};
  }

  int AddUpnpMapping(std::uint16_t which) {
    const UpnpApi& upnp = *Upnp();
    const std::string port = PortText(which);
    const std::string lease = std::to_string(net::kLeaseSeconds);
    const std::string description(net::kMappingDescription);
    int result =
        upnp.AddPortMapping(urls.controlURL, data.first.servicetype, port.c_str(), port.c_str(),
                            lanAddress.c_str(), description.c_str(), "TCP", nullptr, lease.c_str());
    if (result == kUpnpOnlyPermanentLeases)
      result =
          upnp.AddPortMapping(urls.controlURL, data.first.servicetype, port.c_str(), port.c_str(),
                              lanAddress.c_str(), description.c_str(), "TCP", nullptr, "0");
    return result;
  }

  Outcome TryUpnp(Steady::time_point deadline, std::string& external) {
    const UpnpApi* upnp = Upnp();
    if (!upnp) return Outcome::NoAnswer;
    char lan[64] = {};
    int found = 0;
    if (!options.igdUrl.empty()) {
      if (upnp->GetIGDFromUrl(options.igdUrl.c_str(), &urls, &data, lan, sizeof lan) == 1) {
        haveUrls = true;
        found = upnp->IsConnected(&urls, &data) ? kIgdConnected : kIgdNotConnected;
      }
    } else {
      const char* const types[] = {kIgdType, nullptr};
      int error = 0;
      UPNPDev* devices = upnp->DiscoverDevices(types, kDiscoveryMs, nullptr, nullptr,
                                               UPNP_LOCAL_PORT_ANY, 0, kSsdpTtl, &error, 0);
      if (devices) {
        found = upnp->GetValidIGD(devices, &urls, &data, lan, sizeof lan);
        haveUrls = found != 0;
        upnp->FreeDevlist(devices);
      }
    }
    if (found != kIgdConnected && found != kIgdNotConnected) {
      Forget();
      return Outcome::NoAnswer;  // nothing answered, or nothing that forwards ports
    }
    // An IGD that is not connected, or whose outside is itself private, cannot bring a friend
    // in: asking it for the port would only leave a useless mapping.
    char address[64] = {};
    const bool usable = found == kIgdConnected && Steady::now() < deadline &&
                        upnp->GetExternalIPAddress(urls.controlURL, data.first.servicetype,
                                                   address) == UPNPCOMMAND_SUCCESS &&
                        net::IsPublicIPv4(address);
    lanAddress = lan;
    if (!usable || lanAddress.empty() || Steady::now() >= deadline) {
      Forget();
      return Outcome::Refused;
    }
    if (AddUpnpMapping(net::kGamePort) != UPNPCOMMAND_SUCCESS) {
      Forget();
      return Outcome::Refused;
    }
    via = Via::Upnp;
    external = address;
    return Outcome::Mapped;
  }

  Outcome TryNatpmp(Steady::time_point deadline, std::string& external) {
    if (!Natpmp()) return Outcome::NoAnswer;
    const int result = NatpmpMapping(net::kGamePort, net::kLeaseSeconds, deadline, external);
    if (result != 0) return Outcome::Refused;
    if (!net::IsPublicIPv4(external)) {
      via = Via::Natpmp;
      mappedGeneration = 0;
      Remove(0);
      return Outcome::Refused;
    }
    via = Via::Natpmp;
    return Outcome::Mapped;
  }

  // Asks the gateway for its outside address, then for the port with this lease (0 removes
  // it). 0, or the library's error.
  int NatpmpMapping(std::uint16_t port, int lease, Steady::time_point deadline,
                    std::string& external) {
    const NatpmpApi& api = *Natpmp();
    natpmp_t handle{};
    const bool forced = !options.natpmpGateway.empty();
    const in_addr_t gateway = forced ? inet_addr(options.natpmpGateway.c_str()) : 0;
    int result = api.Init(&handle, forced ? 1 : 0, gateway);
    if (result < 0) return result;
    natpmpresp_t response{};
    result = api.SendPublicAddressRequest(&handle);
    if (result >= 0) result = Await(api, handle, response, deadline);
    if (result == 0) {
      char text[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, &response.pnu.publicaddress.addr, text, sizeof text);
      external = text;
      result = api.SendNewPortMappingRequest(&handle, NATPMP_PROTOCOL_TCP, port, port,
                                             static_cast<uint32_t>(lease));
      if (result >= 0) result = Await(api, handle, response, deadline);
      if (result == 0 && lease > 0 && response.pnu.newportmapping.mappedpublicport != port) {
        // Another port is of no use to a friend: it goes again.
        api.SendNewPortMappingRequest(&handle, NATPMP_PROTOCOL_TCP, port, port, 0);
        Await(api, handle, response, deadline);
        result = NATPMP_ERR_UNDEFINEDERROR;
      }
    }
    api.Close(&handle);
    return result;
  }

  // The response to the request under way, resent as the library says, until the deadline.
  static int Await(const NatpmpApi& api, natpmp_t& handle, natpmpresp_t& response,
                   Steady::time_point deadline) {
    for (;;) {
      const int result = api.ReadResponseOrRetry(&handle, &response);
      if (result != NATPMP_TRYAGAIN) return result;
      const auto left =
          std::chrono::duration_cast<std::chrono::microseconds>(deadline - Steady::now());
      if (left.count() <= 0) return NATPMP_TRYAGAIN;
      timeval wait{};
      api.GetRequestTimeout(&handle, &wait);
      const long long askedUs = static_cast<long long>(wait.tv_sec) * 1'000'000 + wait.tv_usec;
      // Sleeps for the shorter of the library's retry interval and the time left: with 250,000 µs
      // asked and 100,000 µs left it waits 100 ms, reads once more and then gives up. The lower
      // bound of 0 covers a retry time already past.
      const long long us = std::max(0LL, std::min<long long>(askedUs, left.count()));
      // Split because tv_usec must stay below a million: 1,250,000 µs becomes 1 s and 250,000 µs.
      wait.tv_sec = static_cast<time_t>(us / 1'000'000);
      wait.tv_usec = static_cast<suseconds_t>(us % 1'000'000);
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(handle.s, &readable);
      // The result is not needed: whether data came or the time ran out, the next read finds out
      // and resends if due.
      select(handle.s + 1, &readable, nullptr, nullptr, &wait);
    }
  }
};

RouterPortMapper::Options RouterPortMapper::OptionsFromEnvironment() {
  Options options;
  options.igdUrl = qEnvironmentVariable("KW_IGD_URL").toStdString();
  options.natpmpGateway = qEnvironmentVariable("KW_NATPMP_GATEWAY").toStdString();
  return options;
}

RouterPortMapper::RouterPortMapper(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  attemptTimer_.setSingleShot(true);
  connect(&attemptTimer_, &QTimer::timeout, this, [this] { GiveUp(); });
  connect(&renewTimer_, &QTimer::timeout, this, [this] {
    // Read at each tick, on the UI thread. The worker exists by then, since this timer is started
    // only by an attempt's answer.
    const int generation = generation_;
    worker_->Enqueue([generation](Worker& w) { w.Renew(generation); });
  });
}

RouterPortMapper::~RouterPortMapper() {
  // Without a worker no Open ever ran, so there is no mapping to remove.
  if (!worker_) return;
  const int generation = generation_;
  // The router gets a moment to remove the mapping; past that the lease runs out by itself.
  worker_->Finish([generation](Worker& w) { w.Remove(generation); }, kQuitWaitMs);
}

void RouterPortMapper::Open() {
  ++generation_;
  asking_ = true;
  open_ = true;
  renewTimer_.stop();
  // The first Open starts the thread; later ones reuse it, which keeps removals and attempts in
  // the order they were asked for.
  if (!worker_) {
    worker_ = std::make_shared<Worker>(options_);
    Worker::Start(worker_, *this, "kw-router");
  }
  const int generation = generation_;
  // Counted from the call, not from when the job starts, so time spent queued behind a slow
  // request comes off the attempt and the thread's deadline matches the timer below.
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(options_.attemptMs);
  worker_->Enqueue([generation, deadline](Worker& w) { w.Attempt(generation, deadline); });
  attemptTimer_.start(options_.attemptMs);
}

void RouterPortMapper::Close() {
  ++generation_;
  asking_ = false;
  open_ = false;
  attemptTimer_.stop();
  renewTimer_.stop();
  if (!worker_) return;
  // Taken after the increment, so it covers the mapping of any Open so far, including one whose
  // attempt is still queued ahead of this job.
  const int upTo = generation_;
  worker_->Enqueue([upTo](Worker& w) { w.Remove(upTo); });
}

void RouterPortMapper::AttemptDone(int generation, bool mapped, const std::string& external) {
  // After GiveUp the generation still matches and only asking_ tells that the answer is late;
  // after Close or a new Open the number differs.
  if (generation != generation_ || !asking_) {
    // Too late: closed meanwhile, or already given up on.
    if (mapped) worker_->Enqueue([generation](Worker& w) { w.Remove(generation); });
    return;
  }
  asking_ = false;
  attemptTimer_.stop();
  if (mapped) renewTimer_.start(options_.renewMs);
  Deliver(mapped, external);
}

void RouterPortMapper::RenewDone(int generation, bool kept) {
  // A lost mapping is reported once, and only for the Open that still stands; a successful renewal
  // needs no report.
  if (generation != generation_ || !open_ || kept) return;
  renewTimer_.stop();
  Deliver(false, {});
}

// asking_ is cleared by whichever comes first, this timeout or the answer, so an Open is not
// reported both as failed and as mapped. The generation stays, which lets AttemptDone name a late
// mapping for removal.
void RouterPortMapper::GiveUp() {
  if (!asking_) return;
  asking_ = false;
  Deliver(false, {});
}

void RouterPortMapper::Deliver(bool mapped, const std::string& external) {
  LocalNetworkEvents& logic = *logic_;
  logic.Gate().Run([&logic, mapped, external] {
    if (mapped)
      logic.OnPortMapped(external);
    else
      logic.OnPortNotMapped();
  });
}

bool RouterPortMapper::LibrariesLoaded() {
  // Asks about the libraries by name instead of calling Upnp() or Natpmp(), which would load them.
  return shell::LoadedLibrary::IsLoaded(kUpnpLibrary) ||
         shell::LoadedLibrary::IsLoaded(kNatpmpLibrary);
}

}  // namespace kw
