// Laying out and drawing the item descriptions of the shipped table in each language's font, as the
// shop's detail shows them (size 17, 300 px wide, wrapped), against a bare SDL_ttf measure and
// render of the same strings with the same face on one line (no fallback lookup, no wrapping).
// The ratio is what the font chain, the line breaking and the runs cost.

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"

namespace {

using namespace lm;
using Clock = std::chrono::steady_clock;

constexpr int kPixels = 17;
constexpr int kWidth = 300;

struct Texts {
  Resources resources;
  FontCache fonts;
  // Per language column: its font and its descriptions.
  struct Language {
    const Font* font = nullptr;
    std::vector<std::string> texts;
  };
  std::vector<Language> languages;

  Texts() {
    AssetFiles::SetRoot(LM_BENCH_ASSETS);
    std::ifstream in(std::string(LM_BENCH_ASSETS) + "/Data/Locale.json");
    std::stringstream json;
    json << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(json.str().c_str());
    const struct {
      const char* column;
      const char* font;
    } columns[] = {{"korean", "BMJUA"},
                   {"english", "NotoSansCJKkr-Black"},
                   {"japanese", "NotoSansCJKkr-Black"},
                   {"t_chinese", "NotoSansCJKkr-Black"},
                   {"s_chinese", "NotoSansCJKkr-Black"}};
    for (const auto& c : columns) {
      Language language{resources.FindFont(c.font), {}};
      if (doc.IsObject() && doc.HasMember("stockz") && doc["stockz"].IsArray())
        for (const auto& row : doc["stockz"].GetArray()) {
          const std::string id = row.HasMember("id") && row["id"].IsString() ? row["id"].GetString() : "";
          if (id.starts_with("ITEM/") && id.ends_with("/DESC") && row.HasMember(c.column) && row[c.column].IsString())
            language.texts.emplace_back(row[c.column].GetString());
        }
      if (language.font) languages.push_back(std::move(language));
    }
  }

  std::size_t count() const {
    std::size_t n = 0;
    for (const auto& l : languages) n += l.texts.size();
    return n;
  }
};

Texts& TheTexts() {
  static Texts texts;
  return texts;
}

// Each text laid out (and drawn): what the text cache does when a text changes.
void Ours(Texts& t, bool draw) {
  for (const auto& l : t.languages) {
    for (const std::string& text : l.texts) {
      const TextLayout layout(t.fonts, *l.font, kPixels, {{text, {}}}, kWidth, 1.0f, 0);
      if (draw) benchmark::DoNotOptimize(layout.Rasterize());
      benchmark::DoNotOptimize(layout.width());
    }
  }
}

// Each text measured (and drawn) whole with the language's face.
void Bare(Texts& t, bool draw) {
  for (const auto& l : t.languages) {
    TTF_Font* face = t.fonts.Get(*l.font, kPixels);
    for (const std::string& text : l.texts) {
      int w = 0;
      int h = 0;
      TTF_SizeUTF8(face, text.c_str(), &w, &h);
      benchmark::DoNotOptimize(w);
      if (draw) SDL_FreeSurface(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{0, 0, 0, 255}));
    }
  }
}

void Compare(benchmark::State& state, bool draw) {
  Texts& t = TheTexts();
  Ours(t, draw);  // faces opened, glyphs cached
  Bare(t, draw);
  Clock::duration ours{};
  Clock::duration bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Ours(t, draw);
    const auto t1 = Clock::now();
    Bare(t, draw);
    ours += t1 - t0;
    bare += Clock::now() - t1;
  }
  state.counters["texts"] = static_cast<double>(t.count());
  state.counters["ratio"] = bare.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(bare.count()) : 0;
  state.counters["us_per_text"] = std::chrono::duration<double, std::micro>(ours).count() /
                                  static_cast<double>(state.iterations() * std::max<std::size_t>(1, t.count()));
}

void LayoutVersusBareMeasure(benchmark::State& state) { Compare(state, false); }
void DrawVersusBareRender(benchmark::State& state) { Compare(state, true); }

}  // namespace

BENCHMARK(LayoutVersusBareMeasure)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawVersusBareRender)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
