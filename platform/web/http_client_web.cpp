// HttpClient in the browser: emscripten_fetch on the page's own event loop, with the same rules
// as the desktop client (http and https only, a time-out, a cap on the body). Answers arrive
// between frames; the browser follows redirects and checks certificates itself.

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/http_client.h"

namespace plat {

namespace {

// What a fetch in flight needs after its client is gone: a closed client drops the answer.
struct ClientState {
  bool closed = false;
  int inFlight = 0;
};

std::unordered_map<const HttpClient*, std::shared_ptr<ClientState>>& Clients() {
  static std::unordered_map<const HttpClient*, std::shared_ptr<ClientState>> clients;
  return clients;
}

struct Pending {
  std::shared_ptr<ClientState> client;
  std::function<void(eng::HttpResult)> done;
  size_t maxBytes = 0;
  bool tooBig = false;
};

void Finish(emscripten_fetch_t* fetch, bool loaded) {
  std::unique_ptr<Pending> p(static_cast<Pending*>(fetch->userData));
  eng::HttpResult r;
  r.status = fetch->status;
  if (p->tooBig || (loaded && fetch->numBytes > p->maxBytes)) {
    r.error = "response larger than " + std::to_string(p->maxBytes) + " bytes";
  } else if (!loaded || fetch->status == 0) {
    r.error = fetch->statusText[0] ? fetch->statusText : "network unreachable";
  } else if (fetch->status < 200 || fetch->status >= 300) {
    r.error = "HTTP status " + std::to_string(fetch->status);
  } else {
    r.ok = true;
    r.body.assign(fetch->data, fetch->data + fetch->numBytes);
  }
  emscripten_fetch_close(fetch);
  --p->client->inFlight;
  if (!p->client->closed) p->done(std::move(r));
}

void OnProgress(emscripten_fetch_t* fetch) {
  auto* p = static_cast<Pending*>(fetch->userData);
  if (fetch->totalBytes > p->maxBytes || fetch->dataOffset + fetch->numBytes > p->maxBytes)
    p->tooBig = true;
}

}  // namespace

eng::HttpResult HttpFetch(const std::string& url, const HttpOptions&, const std::atomic<bool>*) {
  eng::HttpResult r;
  r.error = "a blocking transfer cannot run on the browser's one thread (" + url + ")";
  return r;
}

HttpClient::~HttpClient() {
  auto it = Clients().find(this);
  if (it == Clients().end()) return;
  it->second->closed = true;
  Clients().erase(it);
}

void HttpClient::Get(const std::string& url, std::function<void(eng::HttpResult)> done) {
  auto& state = Clients()[this];
  if (!state) state = std::make_shared<ClientState>();
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    eng::HttpResult r;
    r.error = "only http and https addresses are fetched: " + url;
    done(std::move(r));
    return;
  }
  auto pending = std::make_unique<Pending>();
  pending->client = state;
  pending->done = std::move(done);
  pending->maxBytes = options_.maxBytes;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(options_.totalTimeoutSeconds) * 1000;
  attr.onsuccess = [](emscripten_fetch_t* f) { Finish(f, true); };
  attr.onerror = [](emscripten_fetch_t* f) { Finish(f, false); };
  attr.onprogress = OnProgress;
  attr.userData = pending.release();
  ++state->inFlight;
  emscripten_fetch(&attr, url.c_str());
}

// Nothing can be waited for on the browser's thread: answers come between frames.
bool HttpClient::WaitIdle(std::chrono::milliseconds) {
  auto it = Clients().find(this);
  return it == Clients().end() || it->second->inFlight == 0;
}

void HttpClient::Reap() {}

}  // namespace plat
