#include "engine/services/http_probe.h"

#include <dlfcn.h>

#include <curl/curl.h>

#include "engine/base/log.h"

namespace grubbin {
namespace {

// The network library brings its TLS, Kerberos and directory clients with it, several MiB that a run without probe
// addresses never uses, so it is opened by name when the first request is made rather than linked.
constexpr const char* kCurlLibrary = "libcurl.so.4";

struct Curl {
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetOption = nullptr;
  decltype(&curl_easy_getinfo) easyGetInfo = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAdd = nullptr;
  decltype(&curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

std::optional<Curl> OpenCurl() {
  // Never closed: the library keeps global state from its first use to the end of the process.
  void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    LogError("No connection test: {}", dlerror());
    return std::nullopt;
  }
  Curl curl;
  bool complete = true;
  const auto find = [&]<class Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    complete = complete && function;
  };
  find(curl.easyInit, "curl_easy_init");
  find(curl.easyCleanup, "curl_easy_cleanup");
  find(curl.easySetOption, "curl_easy_setopt");
  find(curl.easyGetInfo, "curl_easy_getinfo");
  find(curl.multiInit, "curl_multi_init");
  find(curl.multiCleanup, "curl_multi_cleanup");
  find(curl.multiAdd, "curl_multi_add_handle");
  find(curl.multiRemove, "curl_multi_remove_handle");
  find(curl.multiPerform, "curl_multi_perform");
  find(curl.multiInfoRead, "curl_multi_info_read");
  if (!complete) LogError("No connection test: {} lacks a function", kCurlLibrary);
  return complete ? std::optional(curl) : std::nullopt;
}

/// Null where the library cannot be had.
const Curl* LoadedCurl() {
  static const std::optional<Curl> kCurl = OpenCurl();
  return kCurl ? &*kCurl : nullptr;
}

}  // namespace

/// One request on its own connection, moved along by polling.
class HttpProbe::Request {
 public:
  Request(const Curl& curl, const std::string& address, float timeOut, Completion<ProbeResult> done)
      : curl_(curl), done_(std::move(done)) {
    CURL* transfer = transfer_.get();
    curl.easySetOption(transfer, CURLOPT_URL, address.c_str());
    curl.easySetOption(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetOption(transfer, CURLOPT_NOBODY, 1L);
    curl.easySetOption(transfer, CURLOPT_NOSIGNAL, 1L);
    // To libcurl, 0 means no limit.
    curl.easySetOption(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeOut * 1000)));
    // Otherwise giving up on a request waits for its name look-up, which is when a bad network is slowest.
    curl.easySetOption(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl.multiAdd(driver_.get(), transfer);
  }

  ~Request() { curl_.multiRemove(driver_.get(), transfer_.get()); }

  /// Tells whether it has ended and posted its result.
  bool Advance() {
    int running = 0;
    if (curl_.multiPerform(driver_.get(), &running) == CURLM_OK && running > 0) return false;

    int unread = 0;
    const CURLMsg* outcome = curl_.multiInfoRead(driver_.get(), &unread);
    long status = ProbeResult::kNoAnswer;
    if (outcome && outcome->data.result == CURLE_OK) {
      curl_.easyGetInfo(transfer_.get(), CURLINFO_RESPONSE_CODE, &status);
    }
    done_.Post({static_cast<int>(status)});
    return true;
  }

 private:
  const Curl& curl_;
  Completion<ProbeResult> done_;
  // First, because making it sets the library up.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer_{curl_.easyInit(), curl_.easyCleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver_{curl_.multiInit(), curl_.multiCleanup};
};

HttpProbe::HttpProbe(std::vector<std::string> addresses) : addresses_(std::move(addresses)) {}

HttpProbe::~HttpProbe() = default;

void HttpProbe::Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) {
  const std::size_t index = host == ProbeHost::First ? 0 : 1;
  if (index >= addresses_.size()) {
    done.Post({addresses_.empty() ? ProbeResult::kOk : ProbeResult::kNoAnswer});
  } else if (const Curl* curl = LoadedCurl()) {
    requests_.push_back(std::make_unique<Request>(*curl, addresses_[index], timeOut, std::move(done)));
  } else {
    done.Post({ProbeResult::kNoAnswer});
  }
}

void HttpProbe::Pump() {
  std::erase_if(requests_, [](const std::unique_ptr<Request>& request) { return request->Advance(); });
}

}  // namespace grubbin
