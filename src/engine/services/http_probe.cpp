#include "engine/services/http_probe.h"

#include <curl/curl.h>

namespace grubbin {

/// One request on its own connection, moved along by polling.
class HttpProbe::Request {
 public:
  Request(const std::string& address, float timeOut, Completion<ProbeResult> done) : done_(std::move(done)) {
    CURL* transfer = transfer_.get();
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // To libcurl, 0 means no limit.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeOut * 1000)));
    // Otherwise giving up on a request waits for its name look-up, which is when a bad network is slowest.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(driver_.get(), transfer);
  }

  ~Request() { curl_multi_remove_handle(driver_.get(), transfer_.get()); }

  /// Tells whether it has ended and posted its result.
  bool Advance() {
    int running = 0;
    if (curl_multi_perform(driver_.get(), &running) == CURLM_OK && running > 0) return false;

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver_.get(), &unread);
    long status = ProbeResult::kNoAnswer;
    if (outcome && outcome->data.result == CURLE_OK) {
      curl_easy_getinfo(transfer_.get(), CURLINFO_RESPONSE_CODE, &status);
    }
    done_.Post({static_cast<int>(status)});
    return true;
  }

 private:
  Completion<ProbeResult> done_;
  // First, because making it sets the library up.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver_{curl_multi_init(), curl_multi_cleanup};
};

HttpProbe::HttpProbe(std::vector<std::string> addresses) : addresses_(std::move(addresses)) {}

HttpProbe::~HttpProbe() = default;

void HttpProbe::Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) {
  const std::size_t index = host == ProbeHost::First ? 0 : 1;
  if (index < addresses_.size()) {
    requests_.push_back(std::make_unique<Request>(addresses_[index], timeOut, std::move(done)));
  } else {
    done.Post({addresses_.empty() ? ProbeResult::kOk : ProbeResult::kNoAnswer});
  }
}

void HttpProbe::Pump() {
  std::erase_if(requests_, [](const std::unique_ptr<Request>& request) { return request->Advance(); });
}

}  // namespace grubbin
