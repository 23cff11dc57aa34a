/*
 * Shows web pages and shipped pages as plain text in a panel, with an indicator that turns while a
 * page loads. OpenUrl adds an address to `history` and Navigate moves `place` along it; both set
 * m_currentUrl and end in LoadUrl, which the reload button calls too. LoadUrl restarts the routine
 * Load, which chooses between the network, the shipped folder and a refusal, and hands the
 * resulting text to ShowPage. The back and forward buttons follow `place`, which is -1 until a
 * first page is opened.
 */
#include "menus/start/InAppBrowser.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"

#include <filesystem>

namespace torvane {

void LoadingAnimation::OnCreate() {
    startRotation = Object().LocalRotation();
}

// Needs OnCreate to have run before, since the pose is kept there; without this reset the object
// would go on from the angle at which it was disabled.
void LoadingAnimation::OnEnable() {
    Object().SetLocalRotation(startRotation);
}

void LoadingAnimation::OnFrame(float dt) {
    // The step scales with `dt`, so the speed does not depend on the frame rate: at 270 degrees
    // per second, a frame of 1/60 s turns it by 4.5 degrees.
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(-rotationSpeedInDegPerS * dt, AxisZ));
}

namespace {

constexpr std::string_view ShippedFolder = "web";

// `prefix` must be given in lower case, because only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Text::ToLower(text.substr(0, prefix.size())) == prefix;
}

/// The name of a tag that starts at `text[at]`, which is "<", in lower case, without a leading "/".
std::string TagName(std::string_view tag) {
    std::size_t begin = tag.find_first_not_of("</");
    // A slash ends the name too, so "<br/" gives "br"; "</p" gives "p" because the search starts
    // after the leading signs.
    const std::size_t end = tag.find_first_of(" \t\r\n/>", begin);
    return begin == std::string_view::npos ? "" : Text::ToLower(tag.substr(begin, end - begin));
}

void AppendEntity(std::string& out, std::string_view entity) {
    static const std::pair<std::string_view, std::string_view> named[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                          {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [name, text] : named)
        if (entity == name) {
            out += text;
            return;
        }
    // Numeric entities come in decimal or hexadecimal: "#65" and "#x41" both give "A".
    if (entity.starts_with('#')) {
        const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
        unsigned long code = 0;
        try {
            code = std::stoul(std::string(entity.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
        } catch (const std::exception&) {
        }
        // Zero, surrogates and values past U+10FFFF are refused. A number that cannot be parsed
        // leaves `code` at 0, so it too falls through and is written out as it stood.
        if (code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            out += Text::Encode(std::u32string(1, static_cast<char32_t>(code)));
            return;
        }
    }
    out += '&';
    out += entity;
    out += ';';
}

} // namespace

std::string WebView::PageText(std::string_view html) {
    static constexpr std::string_view Breaks[] = {"p", "br", "div", "li", "h1", "h2", "h3", "h4", "tr", "title"};
    std::string out;
    // White space is only noted here and written once ordinary text follows, so a run of blanks
    // and line ends between two words becomes one space.
    bool space = false;
    const auto newLine = [&] {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        // Allows one empty line at most, and none at the top: "<p>A</p><p>B</p>" gives "A", an
        // empty line and "B", and further breaks there would add nothing.
        if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
        space = false;
    };
    for (std::size_t at = 0; at < html.size();) {
        const char c = html[at];
        // Tested before the tags, because a comment may itself contain ">". One that is never
        // closed takes the rest of the page with it.
        if (html.substr(at).starts_with("<!--")) {
            const std::size_t end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
        } else if (c == '<') {
            const std::size_t close = html.find('>', at);
            if (close == std::string_view::npos) break;
            const std::string name = TagName(html.substr(at, close - at));
            at = close + 1;
            if ((name == "script" || name == "style" || name == "head") && html[at - 2] != '/') {
                // Skips to the matching end tag, whatever is inside.
                std::size_t end = at;
                for (;;) {
                    end = html.find("</", end);
                    if (end == std::string_view::npos || TagName(html.substr(end, html.find('>', end) - end)) == name)
                        break;
                    end += 2;
                }
                at = end == std::string_view::npos ? html.size() : html.find('>', end) + 1;
            } else if (std::ranges::find(Breaks, name) != std::end(Breaks)) {
                newLine();
            }
        } else if (c == '&') {
            const std::size_t semicolon = html.find(';', at);
            // At most nine characters may stand between "&" and ";". A semicolon farther off is
            // taken as part of the later text, and the "&" stays a plain sign.
            if (semicolon != std::string_view::npos && semicolon - at <= 10) {
                if (space) out += ' ';
                space = false;
                AppendEntity(out, html.substr(at + 1, semicolon - at - 1));
                at = semicolon + 1;
            } else {
                out += '&';
                ++at;
            }
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = !out.empty() && out.back() != '\n';
            ++at;
        } else {
            if (space) out += ' ';
            space = false;
            out += c;
            ++at;
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

std::optional<std::string> WebView::ShippedPage(std::string_view address) {
    if (address.empty() || Text::Contains(address, ":") || Text::Contains(address, "\\")) return std::nullopt;
    // Normalizing first matters: "help/../terms.html" becomes "terms.html" and is allowed, while
    // "a/../../b" becomes "../b". Afterwards a relative path that climbs out can only do so at its
    // front, which is all the next check looks at.
    const std::filesystem::path relative = std::filesystem::path(address).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return std::nullopt;
    const std::string asset = std::string(ShippedFolder) + "/" + relative.generic_string();
    if (!Assets::Exists(asset)) return std::nullopt;
    return asset;
}

void WebView::OnCreate() {
    if (m_closeButton) m_closeButton->Clicked.Subscribe(*this, [this] { CloseContent(); });
    if (m_webBackButton) m_webBackButton->Clicked.Subscribe(*this, [this] { GoBack(); });
    if (m_webForwardButton) m_webForwardButton->Clicked.Subscribe(*this, [this] { GoForward(); });
    if (m_webReloadButton) m_webReloadButton->Clicked.Subscribe(*this, [this] { LoadUrl(); });
    if (m_loadingAnimation) m_loadingAnimation->Object().SetActive(false);
    RefreshButtons();
}

void WebView::OpenUrl(std::string_view url, std::string_view panelTitle) {
    m_currentUrl = url;
    // Drops the pages ahead of the current one: with three entries and `place` at 0, only the
    // first stays and the new one becomes entry 1. Before the first page `place` is -1, so the
    // size is 0.
    history.resize(place + 1);
    history.emplace_back(url);
    place = static_cast<int>(history.size()) - 1;
    Object().SetActive(true);
    if (m_titleUrl) m_titleUrl->Text = panelTitle;
    LoadUrl();
}

void WebView::LoadUrl() {
    // Without this, an older and slower load could still finish and put its text over the newer
    // page.
    StopRoutine("Load");
    StartRoutine(Load(m_currentUrl), "Load");
}

void WebView::GoBack() {
    Navigate(-1);
}

void WebView::GoForward() {
    Navigate(1);
}

// Moves within the history without adding to it; a step past either end changes nothing.
void WebView::Navigate(int step) {
    const int to = place + step;
    if (to < 0 || to >= static_cast<int>(history.size())) return;
    place = to;
    m_currentUrl = history[place];
    if (m_titleUrl) m_titleUrl->Text = m_currentUrl;
    LoadUrl();
}

// Keeps `history` and `place`, so the next OpenUrl carries on from the page shown last.
void WebView::CloseContent() {
    StopRoutine("Load");
    Object().SetActive(false);
}

bool WebView::ContentBackNavigation() {
    CloseContent();
    return true;
}

// Takes the address by value, because the routine lives across frames while m_currentUrl may
// change.
Routine WebView::Load(std::string url) {
    if (m_webReloadButton) m_webReloadButton->SetEnabled(false);
    if (m_loadingAnimation) m_loadingAnimation->Object().SetActive(true);
    // Clears the old text at once, so that it does not stand under the new address during the
    // wait.
    ShowPage(url, "");
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        WebRequest request(Text::Replace(url, " ", "%20"), TimeoutSeconds, MaxBytes);
        while (!request.Poll()) co_await WaitFrame();
        if (request.Succeeded()) ShowPage(url, PageText(request.Body()));
        else ShowPage(url, Localization::Get("web_unavailable"));
    } else if (const auto asset = ShippedPage(url)) {
        ShowPage(url, PageText(Assets::Read(*asset)));
    } else {
        // Neither a web address nor a page of the game's own: nothing is read.
        Log::Warning("The browser refuses the address {}", url);
        ShowPage(url, Localization::Get("web_unavailable"));
    }
    // All three branches come through here, so a page that failed can still be reloaded.
    if (m_loadingAnimation) m_loadingAnimation->Object().SetActive(false);
    if (m_webReloadButton) m_webReloadButton->SetEnabled(true);
    RefreshButtons();
}

void WebView::ShowPage(std::string_view title, std::string_view text) const {
    if (m_titleUrl) m_titleUrl->Text = title;
    if (m_pageText) m_pageText->Text = text;
    if (m_scroller) m_scroller->SetOffset(0);
}

void WebView::RefreshButtons() {
    if (m_webBackButton) m_webBackButton->SetEnabled(place > 0);
    if (m_webForwardButton) m_webForwardButton->SetEnabled(place + 1 < static_cast<int>(history.size()));
}

} // namespace torvane
