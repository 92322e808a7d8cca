/*
 * Turns JSON text into a RapidJSON document in two passes. Unpaired surrogate escapes are first
 * replaced in a copy, made only when needed, and the result is then parsed iteratively through a
 * handler that counts nesting. Failures become JsonError with an offset, and the document is left
 * null.
 */
#include "data/JsonReader.h"

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "data/JsonBind.h"

namespace lm {
namespace {

using rapidjson::Document;
using rapidjson::SizeType;

// Passes the reader's events to the document and stops the parse when the nesting goes past the
// bound.
class DepthBoundHandler {
 public:
  DepthBoundHandler(Document& doc, int maxDepth) : m_doc(doc), m_maxDepth(maxDepth) {}
  bool tooDeep() const { return m_tooDeep; }

  bool Null() { return m_doc.Null(); }
  bool Bool(bool b) { return m_doc.Bool(b); }
  bool Int(int i) { return m_doc.Int(i); }
  bool Uint(unsigned u) { return m_doc.Uint(u); }
  bool Int64(std::int64_t i) { return m_doc.Int64(i); }
  bool Uint64(std::uint64_t u) { return m_doc.Uint64(u); }
  bool Double(double d) { return m_doc.Double(d); }
  bool RawNumber(const char* s, SizeType n, bool copy) { return m_doc.RawNumber(s, n, copy); }
  bool String(const char* s, SizeType n, bool copy) { return m_doc.String(s, n, copy); }
  bool Key(const char* s, SizeType n, bool copy) { return m_doc.Key(s, n, copy); }
  // The depth is counted before the document sees the event. With a bound of 2, the third bracket
  // of "[[[" makes Enter return false, which ends the parse.
  bool StartObject() { return Enter() && m_doc.StartObject(); }
  bool EndObject(SizeType members) { return Leave() && m_doc.EndObject(members); }
  bool StartArray() { return Enter() && m_doc.StartArray(); }
  bool EndArray(SizeType elements) { return Leave() && m_doc.EndArray(elements); }

 private:
  bool Enter() {
    if (++m_depth <= m_maxDepth) return true;
    m_tooDeep = true;
    return false;
  }
  bool Leave() {
    --m_depth;
    return true;
  }

  Document& m_doc;
  int m_maxDepth;
  int m_depth = 0;
  bool m_tooDeep = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of the "\uXXXX" escape at text[i], or -1 when there is none.
int EscapedUnit(std::string_view text, std::size_t i) {
  // The length test comes first, so an index at or past the end gives -1 instead of an
  // out-of-range read.
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int d = HexDigit(text[k]);
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

// The -1 of EscapedUnit lies in neither range, so its result can be passed in unchecked.
bool IsHigh(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> JsonReader::WithoutLoneSurrogates(std::string_view text) {
  std::optional<std::string> out;
  for (std::size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', i)) {
    const int unit = EscapedUnit(text, i);
    if (unit < 0) {
      i += 2;  // another escape (\\, \" …): its second character is never a backslash that counts
      continue;
    }
    if (IsHigh(unit) && IsLow(EscapedUnit(text, i + 6))) {
      i += 12;
      continue;
    }
    if (IsHigh(unit) || IsLow(unit)) {
      if (!out) out.emplace(text);
      // The replacement is also six characters long, so i fits both text and copy, and error
      // offsets still match the caller's text.
      out->replace(i, 6, "\\uFFFD");
    }
    i += 6;
  }
  return out;
}

void JsonReader::Parse(std::string_view text, Document& doc, int maxDepth) {
  const std::optional<std::string> repaired = WithoutLoneSurrogates(text);
  const std::string_view source = repaired ? std::string_view(*repaired) : text;
  rapidjson::ParseResult result;
  bool tooDeep = false;
  auto generate = [&](Document& target) {
    DepthBoundHandler handler(target, maxDepth);
    rapidjson::MemoryStream bytes(source.data(), source.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    rapidjson::Reader reader;
    // Parsing stops once the top value is complete, so whatever follows it is not examined.
    result = reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(in, handler);
    tooDeep = handler.tooDeep();
    return !result.IsError();
  };
  // Populate stores a value only when generate returns true, so clearing first keeps old content
  // from surviving a failure.
  doc.SetNull();
  doc.Populate(generate);
  // Stopping for depth also sets a parse error, so this test must precede the general one to give
  // the specific message.
  if (tooDeep)
    throw JsonError("invalid JSON at offset " + std::to_string(result.Offset()) + ": nested deeper than " +
                    std::to_string(maxDepth) + " levels");
  if (result.IsError())
    throw JsonError("invalid JSON at offset " + std::to_string(result.Offset()) + ": " +
                    rapidjson::GetParseError_En(result.Code()));
}

}  // namespace lm
