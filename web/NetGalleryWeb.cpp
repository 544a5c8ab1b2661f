// The nets' gallery for the page (viewer/NetGallery.h): a page of a solid's
// nets, each its number and its drawing as SVG, and the gallery's texts
// (Japanese, which the page translates). What goes wrong comes back as the
// error box's words in {error}, never thrown into the page.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "NetGallery.h"
#include "RunErrorWords.h"

namespace {

// The error box's words for the error being handled.
std::string ErrorText() {
  const TErrorWords words = WordsOfCurrentError();
  return words.Text != nullptr ? words.Text : words.Own;
}

emscripten::val PageObject(const TNetGalleryPage& Page) {
  emscripten::val v = emscripten::val::object();
  v.set("error", std::string());
  v.set("page", Page.Page);
  v.set("pages", Page.Pages);
  v.set("netCount", Page.NetCount);
  v.set("random", Page.Random);
  emscripten::val nets = emscripten::val::array();
  for (std::size_t k = 0; k < Page.Nets.size(); ++k) {
    emscripten::val net = emscripten::val::object();
    net.set("number", Page.Nets[k].Number);
    net.set("svg", NetThumbSvg(Page.Nets[k], Page.Cell));
    nets.set(k, net);
  }
  v.set("nets", nets);
  return v;
}

template <class TMake>
emscripten::val Guarded(TMake&& Make) {
  try {
    return PageObject(Make());
  } catch (...) {
    emscripten::val v = emscripten::val::object();
    v.set("error", ErrorText());
    return v;
  }
}

// Page Page (0-based) of solid 1..5; a page out of range is the last or
// the first, as the page buttons reach them.
emscripten::val NetGalleryPageForPage(int SolidNo, int Page, double Cell, double Margin) {
  return Guarded([&] {
    const int pages = NetGalleryPages(SolidNo);
    return NetGalleryPage(SolidNo, Page < 0 ? 0 : Page >= pages ? pages - 1 : Page, Cell, Margin);
  });
}
// The page holding net Number.
emscripten::val NetGalleryPageOfNumber(int SolidNo, int Number, double Cell, double Margin) {
  return Guarded([&] { return NetGalleryPage(SolidNo, NetGalleryPageOf(SolidNo, Number), Cell, Margin); });
}
emscripten::val RandomNetGalleryPageForPage(int SolidNo, double Seed, double Cell, double Margin) {
  return Guarded([&] {
    return RandomNetGalleryPage(SolidNo, static_cast<std::uint32_t>(static_cast<std::uint64_t>(Seed)), Cell, Margin);
  });
}

emscripten::val NetGalleryWords() {
  using W = TNetGalleryWords;
  emscripten::val v = emscripten::val::object();
  for (const auto& [name, text] : {std::pair{"title", W::Title}, {"count", W::Count}, {"net", W::Net},
                                   {"pageOf", W::PageOf}, {"previous", W::Previous}, {"next", W::Next},
                                   {"number", W::Number}, {"go", W::Go}, {"random", W::Random},
                                   {"designed", W::Designed}, {"chosen", W::Chosen}})
    v.set(name, std::string(text));
  v.set("pageSize", NetGalleryPageSize);
  return v;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vorn_net_gallery) {
  emscripten::function("netGalleryPage", &NetGalleryPageForPage);
  emscripten::function("netGalleryPageOf", &NetGalleryPageOfNumber);
  emscripten::function("randomNetGalleryPage", &RandomNetGalleryPageForPage);
  emscripten::function("netGalleryWords", &NetGalleryWords);
}
