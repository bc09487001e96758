#include "editor/ZrnAboutLink.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "editor/ZrnControls.h"
#include "platform/mac/UrlOpener.h"

const char kAboutPageName[] = ZARNET_ABOUT_PAGE_NAME;

std::string aboutLinkAddress(const char* webAddress, const char* modulePath) {
    if (webAddress && *webAddress) return webAddress;
    if (!modulePath || modulePath[0] != '/') return {};
    const std::filesystem::path page = std::filesystem::path(modulePath).parent_path() / kAboutPageName;
    const std::string url = mac::fileUrlOf(page.c_str());
    // A longer address would be cut short in the about box.
    if (url.size() >= static_cast<size_t>(ZrnSplashScreen::kLinkBytes) || !mac::isOpenableUrl(url.c_str())) return {};
    return url;
}

std::string aboutLinkAddress() { return aboutLinkAddress(ZARNET_ABOUT_URL, thisModulePath().c_str()); }

std::string thisModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&thisModulePath), &info) == 0 || !info.dli_fname) return {};
    // realpath with a null buffer allocates its result, hence the copy into a string and the free
    // before returning.
    char* resolved = realpath(info.dli_fname, nullptr);
    if (!resolved) return {};
    std::string path = resolved;
    std::free(resolved);
    return path;
}
