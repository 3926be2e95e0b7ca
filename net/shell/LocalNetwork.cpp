/*
 * Announces a game on the local network and looks for others through Avahi, leaving the talk with
 * the daemon to other threads. Publish, Withdraw, Browse and StopBrowsing only record what is
 * wanted and queue a Sync; Sync and the client's state callback then call Apply, which compares
 * the wanted state with the current one and changes what differs. Browser events start resolvers,
 * resolved addresses collect in a map, and the whole list is posted back. Every search has a
 * number that travels with its answers, so late answers to an ended search are dropped before they
 * reach the logic.
 */
#include "net/shell/LocalNetwork.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include <QtGlobal>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "net/NetTexts.h"
#include "net/flow/NetEvents.h"
#include "net/shell/Dlopen.h"
#include "net/shell/RequestThread.h"

namespace kw {

namespace {

constexpr const char* kAvahiLibrary = "libavahi-client.so.3";
// Bounds the hunt for a free name in Announce, which gives up without announcing after this many
// collisions.
constexpr int kMostAlternativeNames = 20;

struct AvahiApi {
  decltype(&avahi_threaded_poll_new) ThreadedPollNew;
  decltype(&avahi_threaded_poll_free) ThreadedPollFree;
  decltype(&avahi_threaded_poll_get) ThreadedPollGet;
  decltype(&avahi_threaded_poll_start) ThreadedPollStart;
  decltype(&avahi_threaded_poll_stop) ThreadedPollStop;
  decltype(&avahi_threaded_poll_lock) ThreadedPollLock;
  decltype(&avahi_threaded_poll_unlock) ThreadedPollUnlock;
  decltype(&avahi_client_new) ClientNew;
  decltype(&avahi_client_free) ClientFree;
  decltype(&avahi_client_errno) ClientErrno;
  decltype(&avahi_strerror) StrError;
  decltype(&avahi_entry_group_new) EntryGroupNew;
  decltype(&avahi_entry_group_free) EntryGroupFree;
  decltype(&avahi_entry_group_reset) EntryGroupReset;
  decltype(&avahi_entry_group_commit) EntryGroupCommit;
  decltype(&avahi_entry_group_add_service_strlst) EntryGroupAddService;
  decltype(&avahi_alternative_service_name) AlternativeServiceName;
  decltype(&avahi_free) Free;
  decltype(&avahi_service_browser_new) ServiceBrowserNew;
  decltype(&avahi_service_browser_free) ServiceBrowserFree;
  decltype(&avahi_service_resolver_new) ServiceResolverNew;
  decltype(&avahi_service_resolver_free) ServiceResolverFree;
  decltype(&avahi_address_snprint) AddressSnprint;
};

// Null when the library or a function of it is missing. The client library brings the common
// one and libdbus with it; its handle finds the functions of both.
const AvahiApi* Avahi() {
  // Runs once, on the first call, and the outcome stays for the life of the process: after a
  // failure every later call gives null without trying again. The table is static because the
  // pointer returned outlives the lambda.
  static const AvahiApi* const api = []() -> const AvahiApi* {
    shell::LoadedLibrary library(kAvahiLibrary, "Local network");
    static AvahiApi t;
    library.Get(t.ThreadedPollNew, "avahi_threaded_poll_new");
    library.Get(t.ThreadedPollFree, "avahi_threaded_poll_free");
    library.Get(t.ThreadedPollGet, "avahi_threaded_poll_get");
    library.Get(t.ThreadedPollStart, "avahi_threaded_poll_start");
    library.Get(t.ThreadedPollStop, "avahi_threaded_poll_stop");
    library.Get(t.ThreadedPollLock, "avahi_threaded_poll_lock");
    library.Get(t.ThreadedPollUnlock, "avahi_threaded_poll_unlock");
    library.Get(t.ClientNew, "avahi_client_new");
    library.Get(t.ClientFree, "avahi_client_free");
    library.Get(t.ClientErrno, "avahi_client_errno");
    library.Get(t.StrError, "avahi_strerror");
    library.Get(t.EntryGroupNew, "avahi_entry_group_new");
    library.Get(t.EntryGroupFree, "avahi_entry_group_free");
    library.Get(t.EntryGroupReset, "avahi_entry_group_reset");
    library.Get(t.EntryGroupCommit, "avahi_entry_group_commit");
    library.Get(t.EntryGroupAddService, "avahi_entry_group_add_service_strlst");
    library.Get(t.AlternativeServiceName, "avahi_alternative_service_name");
    library.Get(t.Free, "avahi_free");
    library.Get(t.ServiceBrowserNew, "avahi_service_browser_new");
    library.Get(t.ServiceBrowserFree, "avahi_service_browser_free");
    library.Get(t.ServiceResolverNew, "avahi_service_resolver_new");
    library.Get(t.ServiceResolverFree, "avahi_service_resolver_free");
    library.Get(t.AddressSnprint, "avahi_address_snprint");
    return library.found() ? &t : nullptr;
  }();
  return api;
}

const std::string kType(net::kServiceType);

}  // namespace

// The connection to the daemon. Requests run on its own thread, under the poll's lock; Avahi's
// callbacks run on the poll's thread, with the lock held. It outlives the owner when the
// daemon keeps the program waiting at exit.
struct AvahiLocalGames::Daemon : shell::RequestThread<Daemon, AvahiLocalGames> {
  // ---- Shared with the UI thread, under the mutex ----
  // What the UI thread wants: the name announced (empty: none), and the search under way
  // (0: none).
  std::string wantedName;
  int wantedBrowse = 0;

  // ---- The request thread's and, under the poll's lock, the callbacks' ----
  const AvahiApi* api = nullptr;
  AvahiThreadedPoll* poll = nullptr;
  AvahiClient* client = nullptr;
  AvahiClientState clientState = AVAHI_CLIENT_CONNECTING;
  bool failed = false;  // the client lost the daemon: made anew at the next request
  AvahiEntryGroup* group = nullptr;
  std::string publishedFor;  // the wanted name the group was made for
  std::string announced;     // that name, or the alternative a collision called for
  AvahiServiceBrowser* browser = nullptr;
  int browsing = 0;  // the search the browser serves
  std::set<AvahiServiceResolver*> resolvers;
  using Key = std::tuple<AvahiIfIndex, AvahiProtocol, std::string>;
  // One game can be heard on several interfaces and over both IP versions. With all three in the
  // key, losing one announcement leaves the others.
  std::map<Key, std::string> found;  // each announcement and the address it resolved to

  // The search and the announcement end with the thread.
  void Stopped() { Disconnect(); }

  // ---- On the request thread ----

  // Brings what is announced and searched for in line with what is wanted, connecting to the
  // daemon first where needed.
  void Sync() {
    // Done here and not in the callback that saw the failure: stopping the poll waits for its
    // thread, which is the one callbacks run on.
    if (failed) Disconnect();
    int search = 0;
    bool wanted = false;
    {
      std::lock_guard lock(mutex);
      search = wantedBrowse;
      wanted = search || !wantedName.empty();
    }
    if (!client && !wanted) return;  // nothing to withdraw from a daemon never reached
    if (!client && !Connect()) {
      if (search) Post([search](AvahiLocalGames& g) { g.Unavailable(search); });
      return;
    }
    api->ThreadedPollLock(poll);
    Apply();
    api->ThreadedPollUnlock(poll);
  }

  bool Connect() {
    if (!api) api = Avahi();
    if (!api) return false;
    poll = api->ThreadedPollNew();
    if (!poll) return false;
    int error = 0;
    // ClientChanged is called within this call, on the request thread. No lock is needed, as the
    // poll's thread starts only below. With no flags set, a daemon that is not running makes the
    // call fail at once.
    client = api->ClientNew(api->ThreadedPollGet(poll), static_cast<AvahiClientFlags>(0),
                            &Daemon::ClientChanged, this, &error);
    if (!client) {
      qWarning("Local network: %s", api->StrError(error));
      api->ThreadedPollFree(poll);
      poll = nullptr;
      return false;
    }
    failed = false;
    if (api->ThreadedPollStart(poll) < 0) {
      Disconnect();
      return false;
    }
    return true;
  }

  // Frees in a fixed order: the poll's thread first stops, so no callback can run and the fields
  // need no lock; then the client goes, taking its group, browser and resolvers with it; then the
  // poll the client was using. A second call finds poll null and does nothing.
  void Disconnect() {
    if (!poll) return;
    api->ThreadedPollStop(poll);
    resolvers.clear();  // the client frees them with itself
    browser = nullptr;
    group = nullptr;
    if (client) api->ClientFree(client);
    client = nullptr;
    api->ThreadedPollFree(poll);
    poll = nullptr;
    publishedFor.clear();
    browsing = 0;
    found.clear();
    clientState = AVAHI_CLIENT_CONNECTING;
  }

  // ---- Under the poll's lock ----

  void Apply() {
    // While the client is not running the wants just stay recorded; ClientChanged calls this again
    // when it is.
    if (!client || failed || clientState != AVAHI_CLIENT_S_RUNNING) return;
    std::string name;
    int search = 0;
    {
      std::lock_guard lock(mutex);
      name = wantedName;
      search = wantedBrowse;
    }
    if (name.empty()) {
      // Resetting withdraws the service but keeps the group for the next name.
      if (group) api->EntryGroupReset(group);
      publishedFor.clear();
    } else if (name != publishedFor) {
      // The wanted name is remembered apart from the announced one: if "A" collides and goes out
      // as "A #2", the next Sync still finds "A" equal and leaves the announcement alone.
      publishedFor = name;
      announced = name;
      Announce();
    }
    // Search numbers differ even when one search directly follows another: going from 1 to 2 frees
    // the old browser and starts a new one.
    if (search != browsing) {
      StopSearch();
      if (search) StartSearch(search);
    }
  }

  void Announce() {
    if (!group) group = api->EntryGroupNew(client, &Daemon::GroupChanged, this);
    if (!group) return;
    // GroupChanged calls this again after a collision, so the group may already hold an entry; the
    // reset clears it so that the new name replaces the old.
    api->EntryGroupReset(group);
    for (int tries = 0; tries < kMostAlternativeNames; ++tries) {
      // No domain or host is given, so Avahi uses its default domain and this machine. A collision
      // here is with a service on this machine; one elsewhere on the network shows up later, in
      // GroupChanged.
      const int result = api->EntryGroupAddService(
          group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, static_cast<AvahiPublishFlags>(0),
          announced.c_str(), kType.c_str(), nullptr, nullptr, net::kGamePort, nullptr);
      if (result == AVAHI_ERR_COLLISION) {
        NextName();
        continue;
      }
      if (result < 0) {
        qWarning("Local network: cannot announce %s: %s", announced.c_str(), api->StrError(result));
        api->EntryGroupReset(group);
        return;
      }
      api->EntryGroupCommit(group);
      return;
    }
  }

  // Steps on from the present name, so repeated calls count up: "Game", "Game #2", "Game #3". The
  // string comes from Avahi's allocator and goes back through its own free. On null the name stays
  // as it was.
  void NextName() {
    char* next = api->AlternativeServiceName(announced.c_str());
    if (!next) return;
    announced = next;
    api->Free(next);
  }

  void StartSearch(int search) {
    browsing = search;
    found.clear();
    browser =
        api->ServiceBrowserNew(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kType.c_str(), nullptr,
                               static_cast<AvahiLookupFlags>(0), &Daemon::BrowseEvent, this);
    if (!browser) {
      browsing = 0;
      Post([search](AvahiLocalGames& g) { g.Unavailable(search); });
    }
  }

  void StopSearch() {
    // The client lives on here, unlike in Disconnect, so these have to be freed one by one.
    for (AvahiServiceResolver* r : resolvers) api->ServiceResolverFree(r);
    resolvers.clear();
    if (browser) api->ServiceBrowserFree(browser);
    browser = nullptr;
    browsing = 0;
    found.clear();
  }

  // Sends the full list each time, so an answer replaces the one before it. Two addresses of one
  // game make two entries with the same name.
  void PostFound() {
    std::vector<net::FoundGame> games;
    for (const auto& [key, address] : found) games.push_back({std::get<2>(key), address});
    const int search = browsing;
    Post([search, games = std::move(games)](AvahiLocalGames& g) { g.Found(search, games); });
  }

  static void ClientChanged(AvahiClient* client, AvahiClientState state, void* self) {
    Daemon& d = *static_cast<Daemon*>(self);
    d.clientState = state;
    if (!d.client) d.client = client;  // the first call comes before avahi_client_new returns
    switch (state) {
      case AVAHI_CLIENT_S_RUNNING: d.Apply(); break;
      case AVAHI_CLIENT_S_COLLISION:
      case AVAHI_CLIENT_S_REGISTERING:
        // The host name is changing: the service goes up again once the daemon runs.
        if (d.group) d.api->EntryGroupReset(d.group);
        // An empty publishedFor differs from any wanted name, so the next Apply announces it
        // again.
        d.publishedFor.clear();
        break;
      case AVAHI_CLIENT_FAILURE: {
        d.failed = true;
        if (const int search = d.browsing)
          d.Post([search](AvahiLocalGames& g) { g.Unavailable(search); });
        break;
      }
      default: break;
    }
  }

  static void GroupChanged(AvahiEntryGroup*, AvahiEntryGroupState state, void* self) {
    Daemon& d = *static_cast<Daemon*>(self);
    if (state != AVAHI_ENTRY_GROUP_COLLISION || d.publishedFor.empty()) return;
    // Another game on the network has this name: ours takes Avahi's alternative.
    d.NextName();
    d.Announce();
  }

  static void BrowseEvent(AvahiServiceBrowser* browser, AvahiIfIndex interface,
                          AvahiProtocol protocol, AvahiBrowserEvent event, const char* name,
                          const char* type, const char* domain, AvahiLookupResultFlags,
                          void* self) {
    Daemon& d = *static_cast<Daemon*>(self);
    if (browser != d.browser) return;
    switch (event) {
      case AVAHI_BROWSER_NEW: {
        AvahiServiceResolver* r = d.api->ServiceResolverNew(
            d.client, interface, protocol, name, type, domain, AVAHI_PROTO_UNSPEC,
            static_cast<AvahiLookupFlags>(0), &Daemon::Resolved, self);
        if (r) d.resolvers.insert(r);
        break;
      }
      case AVAHI_BROWSER_REMOVE:
        // An announcement that has no address yet is not in the map, so its removal changes
        // nothing shown.
        if (d.found.erase(Key{interface, protocol, name})) d.PostFound();
        break;
      case AVAHI_BROWSER_FAILURE: {
        const int search = d.browsing;
        d.Post([search](AvahiLocalGames& g) { g.Unavailable(search); });
        break;
      }
      default: break;
    }
  }

  static void Resolved(AvahiServiceResolver* r, AvahiIfIndex interface, AvahiProtocol protocol,
                       AvahiResolverEvent event, const char* name, const char*, const char*,
                       const char*, const AvahiAddress* address, uint16_t, AvahiStringList*,
                       AvahiLookupResultFlags, void* self) {
    Daemon& d = *static_cast<Daemon*>(self);
    if (!d.resolvers.erase(r)) return;  // freed with its search
    // The first answer settles it: the resolver is freed whether it found an address or failed,
    // and a failure adds no entry.
    if (event == AVAHI_RESOLVER_FOUND && address) {
      char text[AVAHI_ADDRESS_STR_MAX] = {};
      d.api->AddressSnprint(text, sizeof text, address);
      d.found[Key{interface, protocol, name}] = text;
      d.PostFound();
    }
    d.api->ServiceResolverFree(r);
  }
};

AvahiLocalGames::AvahiLocalGames(QObject* parent) : QObject(parent) {}

AvahiLocalGames::~AvahiLocalGames() {
  if (!daemon_) return;
  // The daemon gets a moment to withdraw the game; the thread may go on alone after that.
  daemon_->Finish([](Daemon& d) { d.Sync(); }, kQuitWaitMs,
                  [this] {
                    // With both wants empty, the Sync passed above withdraws the name and ends the
                    // search.
                    daemon_->wantedName.clear();
                    daemon_->wantedBrowse = 0;
                  });
}

// Records the latest wish, not a queue of names: if two calls come before a Sync runs, just the
// second name is announced. An empty name withdraws the game.
void AvahiLocalGames::Publish(std::string_view instanceName) {
  if (!daemon_) {
    daemon_ = std::make_shared<Daemon>();
    Daemon::Start(daemon_, *this, "kw-lan");
  }
  {
    std::lock_guard lock(daemon_->mutex);
    daemon_->wantedName = std::string(instanceName);
  }
  daemon_->Enqueue([](Daemon& d) { d.Sync(); });
}

void AvahiLocalGames::Withdraw() {
  if (!daemon_) return;
  {
    std::lock_guard lock(daemon_->mutex);
    daemon_->wantedName.clear();
  }
  daemon_->Enqueue([](Daemon& d) { d.Sync(); });
}

void AvahiLocalGames::Browse() {
  if (!daemon_) {
    daemon_ = std::make_shared<Daemon>();
    Daemon::Start(daemon_, *this, "kw-lan");
  }
  browsing_ = true;
  {
    std::lock_guard lock(daemon_->mutex);
    // Counted up before use, so searches are numbered from 1 and 0 stays free to mean none.
    daemon_->wantedBrowse = ++browseGeneration_;
  }
  daemon_->Enqueue([](Daemon& d) { d.Sync(); });
}

void AvahiLocalGames::StopBrowsing() {
  browsing_ = false;
  // Makes the numbers of earlier searches stale: Browse takes 1, this makes it 2, the next Browse
  // takes 3, and a late answer for 1 matches nothing.
  ++browseGeneration_;
  if (!daemon_) return;
  {
    std::lock_guard lock(daemon_->mutex);
    daemon_->wantedBrowse = 0;
  }
  daemon_->Enqueue([](Daemon& d) { d.Sync(); });
}

// browsing_ and browseGeneration_ have no lock, so this and Unavailable have to run on the thread
// that calls Browse.
void AvahiLocalGames::Found(int generation, std::vector<net::FoundGame> found) {
  if (!browsing_ || generation != browseGeneration_) return;
  LocalNetworkEvents& logic = *logic_;
  logic.Gate().Run([&logic, found = std::move(found)] { logic.OnLocalGamesChanged(found); });
}

void AvahiLocalGames::Unavailable(int generation) {
  if (!browsing_ || generation != browseGeneration_) return;
  LocalNetworkEvents& logic = *logic_;
  logic.Gate().Run([&logic] { logic.OnLocalSearchUnavailable(); });
}

bool AvahiLocalGames::LibrariesLoaded() { return shell::LoadedLibrary::IsLoaded(kAvahiLibrary); }

}  // namespace kw
