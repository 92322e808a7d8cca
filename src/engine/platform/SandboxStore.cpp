#include "engine/platform/SandboxStore.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/SandboxJson.h"

namespace lm {

namespace sj = sandbox_json;

namespace {
constexpr std::string_view kStoreLog = "Sandbox store: ";

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

// Purchases left from an earlier run are loaded at once, so that Initialize can queue them again.
SandboxStore::SandboxStore(Options options) : m_options(std::move(options)) { LoadTransactions(); }

SandboxStore::~SandboxStore() = default;

// --- The game's calls ---------------------------------------------------------------------------

void SandboxStore::Initialize(IStoreListener& listener, std::vector<CatalogueProduct> catalogue) {
  m_listener = &listener;
  // Starting over drops undelivered results and an open sheet. No purchase is lost by this, since
  // each one not completed is still in m_unfinished and is queued again below.
  m_queue.clear();
  m_initialized = false;
  m_sheetProduct.reset();
  m_listed.clear();
  if (m_options.unavailable) {
    DevLog::Warning(std::string(kStoreLog) + "unavailable for this run (--store-unavailable)");
    Queue({Result::Kind::InitializeFailed, 0, InitializationFailureReason::PurchasingUnavailable});
    return;
  }
  if (!LoadCatalogue()) {
    Queue({Result::Kind::InitializeFailed, 0, InitializationFailureReason::NoProductsAvailable});
    return;
  }
  ListProducts(catalogue);
  if (m_listed.empty()) {
    DevLog::Error(std::string(kStoreLog) + "no registered product is in the catalogue file");
    Queue({Result::Kind::InitializeFailed, 0, InitializationFailureReason::NoProductsAvailable});
    return;
  }
  // Queued ahead of the old purchases, so the listener hears OnInitialized before it is asked to
  // process them.
  Queue({Result::Kind::Initialized});
  for (const Transaction& t : m_unfinished) {
    Result r{Result::Kind::Purchase};
    r.productId = t.productId;
    r.transactionId = t.id;
    Queue(std::move(r));
  }
}

void SandboxStore::Detach(const IStoreListener& listener) {
  // A listener that has already been replaced cannot cut off its successor.
  if (m_listener != &listener) return;
  m_listener = nullptr;
  m_initialized = false;
  m_queue.clear();
}

const StoreProduct* SandboxStore::WithId(std::string_view id) const {
  // m_products can also hold entries that ProductFor made for old transactions; only ids in
  // m_listed are offered to the game.
  if (!m_listed.count(id)) return nullptr;
  auto it = m_products.find(id);
  return it == m_products.end() ? nullptr : &it->second;
}

void SandboxStore::InitiatePurchase(const StoreProduct& product) {
  Result r{Result::Kind::PurchaseFailed};
  r.productId = product.id;
  // m_initialized turns true when Poll delivers the result, not in Initialize, so a purchase tried
  // in between fails as unavailable.
  if (!m_initialized || !WithId(product.id)) {
    r.purchaseFailure = PurchaseFailureReason::ProductUnavailable;
  } else if (m_sheetProduct) {
    r.purchaseFailure = PurchaseFailureReason::ExistingPurchasePending;
  } else {
    // Nothing is queued yet: the result comes from Buy or Cancel, and until then further purchases
    // are refused as pending.
    m_sheetProduct = product.id;
    return;
  }
  Queue(std::move(r));
}

// --- The sheet ----------------------------------------------------------------------------------

std::optional<SandboxStore::Sheet> SandboxStore::sheet() const {
  if (!m_sheetProduct || !m_catalogue) return std::nullopt;
  const SandboxCatalogue::Entry* entry = m_catalogue->Find(*m_sheetProduct);
  if (!entry) return std::nullopt;
  // Asked for on each call, so an open sheet follows a change of language, while the price strings
  // set by ListProducts stay as they were at Initialize.
  const std::string lang = m_options.language ? m_options.language() : std::string(LocalizedText::kFallback);
  const SandboxCatalogue::Sheet& t = m_catalogue->sheet();
  return Sheet{*m_sheetProduct,     entry->name.Get(lang), entry->price.Get(lang), t.title.Get(lang),
               t.notice.Get(lang), t.buy.Get(lang),       t.cancel.Get(lang)};
}

void SandboxStore::Buy() {
  if (!m_sheetProduct) return;
  const auto stamp = std::chrono::system_clock::now().time_since_epoch();
  // The id joins microseconds since the clock's epoch with a running number, as in
  // "sandbox-5000000-1" for the first purchase at 5 s. The number keeps two purchases in the same
  // microsecond apart, the time those of different runs.
  Transaction t{"sandbox-" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(stamp).count()) +
                    "-" + std::to_string(++m_transactions),
                *m_sheetProduct};
  m_sheetProduct.reset();
  m_unfinished.push_back(t);
  // Saved before the result is queued, so a purchase survives when the game ends before delivering
  // it.
  SaveTransactions();
  Result r{Result::Kind::Purchase};
  r.productId = t.productId;
  r.transactionId = t.id;
  Queue(std::move(r));
}

void SandboxStore::Cancel() {
  if (!m_sheetProduct) return;
  Result r{Result::Kind::PurchaseFailed};
  r.productId = *m_sheetProduct;
  r.purchaseFailure = PurchaseFailureReason::UserCancelled;
  m_sheetProduct.reset();
  Queue(std::move(r));
}

// --- Delivery -----------------------------------------------------------------------------------

void SandboxStore::Queue(Result result) {
  // The stamp holds a result back until a later Poll: one queued by a callback during poll 5 gets
  // 5, fails the test 5 < 5 in that poll and goes out in poll 6.
  result.poll = m_polls;
  m_queue.push_back(std::move(result));
}

void SandboxStore::Poll() {
  ++m_polls;
  // A callback may queue more (or re-initialise, which empties the queue): those wait.
  while (!m_queue.empty() && m_queue.front().poll < m_polls) {
    // Taken out of the queue before delivery, because the callback may empty or extend it. The
    // listener is tested for each result, as a callback may also detach it.
    Result r = std::move(m_queue.front());
    m_queue.pop_front();
    if (m_listener) Deliver(r);
  }
}

void SandboxStore::Deliver(const Result& r) {
  switch (r.kind) {
    case Result::Kind::Initialized:
      // Set before the callback, so the listener can start a purchase from within OnInitialized.
      m_initialized = true;
      m_listener->OnInitialized(*this);
      break;
    case Result::Kind::InitializeFailed:
      m_listener->OnInitializeFailed(r.initFailure);
      break;
    case Result::Kind::Purchase:
      DeliverPurchase(r);
      break;
    case Result::Kind::PurchaseFailed:
      m_listener->OnPurchaseFailed(ProductFor(r.productId), r.purchaseFailure);
      break;
  }
}

void SandboxStore::DeliverPurchase(const Result& r) {
  const PurchaseEvent event{ProductFor(r.productId), r.transactionId};
  if (m_listener->ProcessPurchase(event) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(r.transactionId);
}

void SandboxStore::ConfirmPendingPurchase(std::string_view transactionId) {
  if (std::erase_if(m_unfinished, [&](const Transaction& t) { return t.id == transactionId; }) > 0) SaveTransactions();
}

// Finds the product or adds a bare one with just its id, so a purchase can be reported even for a
// product the catalogue no longer lists.
StoreProduct& SandboxStore::ProductFor(const std::string& id) {
  auto [it, added] = m_products.try_emplace(id);
  if (added) it->second.id = id;
  return it->second;
}

// --- Files --------------------------------------------------------------------------------------

bool SandboxStore::LoadCatalogue() {
  std::optional<std::string> text = m_options.readCatalogue ? m_options.readCatalogue() : std::nullopt;
  if (!text) {
    DevLog::Error(std::string(kStoreLog) + "the catalogue file " + std::string(SandboxCatalogue::kResource) +
                  " is missing");
    return false;
  }
  try {
    m_catalogue = SandboxCatalogue::Parse(*text);
    return true;
  } catch (const std::exception& e) {
    DevLog::Error(std::string(kStoreLog) + "the catalogue file " + std::string(SandboxCatalogue::kResource) +
                  " is damaged: " + e.what());
    // Drops a catalogue kept from an earlier Initialize, so sheet() does not go on using its
    // texts.
    m_catalogue.reset();
    return false;
  }
}

void SandboxStore::ListProducts(const std::vector<CatalogueProduct>& catalogue) {
  const std::string lang = m_options.language ? m_options.language() : std::string(LocalizedText::kFallback);
  for (const CatalogueProduct& p : catalogue) {
    const SandboxCatalogue::Entry* entry = m_catalogue->Find(p.id);
    if (!entry) {
      DevLog::Warning(std::string(kStoreLog) + "the catalogue file lists no product " + p.id);
      // An unknown product is skipped and the rest go on; Initialize fails only when none is left.
      continue;
    }
    StoreProduct& product = ProductFor(p.id);
    product.availableToPurchase = true;
    product.localizedPriceString = entry->price.Get(lang);
    m_listed.insert(p.id);
  }
}

void SandboxStore::LoadTransactions() {
  const std::filesystem::path& file = m_options.transactionFile;
  // Without a path, transactions live in memory only. A file that cannot be opened counts as
  // having none.
  if (file.empty()) return;
  std::optional<std::string> text = ReadFile(file);
  if (!text) return;
  try {
    rapidjson::Document doc = sj::ParseObject(*text);
    const rapidjson::Value& list = sj::Member(doc, "unfinished");
    if (!list.IsArray()) throw std::runtime_error("\"unfinished\" is not a list");
    // Entries are collected here and moved over only once all are read, so a damaged file never
    // leaves a partial list.
    std::vector<Transaction> read;
    for (const auto& t : list.GetArray()) {
      if (!t.IsObject()) throw std::runtime_error("a transaction is not an object");
      read.push_back({sj::StringMember(t, "id"), sj::StringMember(t, "productId")});
    }
    m_unfinished = std::move(read);
  } catch (const std::exception& e) {
    std::filesystem::path aside = file;
    // Appends to the whole name, so "store.json" becomes "store.json.damaged". Moving it away
    // keeps the next save from overwriting it, and the error_code form keeps a failed rename from
    // throwing.
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    DevLog::Error(std::string(kStoreLog) + file.string() + " is damaged (" + e.what() + "); kept as " +
                  aside.filename().string());
  }
}

// Rewrites the whole list each time. With nothing unfinished it writes {"unfinished":[]}, which
// LoadTransactions accepts.
void SandboxStore::SaveTransactions() {
  const std::filesystem::path& file = m_options.transactionFile;
  if (file.empty()) return;
  rapidjson::StringBuffer out;
  rapidjson::Writer<rapidjson::StringBuffer> w(out);
  w.StartObject();
  w.Key("unfinished");
  w.StartArray();
  for (const Transaction& t : m_unfinished) {
    w.StartObject();
    w.Key("id");
    w.String(t.id.c_str(), static_cast<rapidjson::SizeType>(t.id.size()));
    w.Key("productId");
    w.String(t.productId.c_str(), static_cast<rapidjson::SizeType>(t.productId.size()));
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  std::string error;
  if (!AtomicFile::Write(file, std::string_view(out.GetString(), out.GetSize()), &error)) {
    // A failed save is only logged: the purchase carries on from m_unfinished for this run.
    DevLog::Error(std::string(kStoreLog) + "cannot keep the unfinished purchases: " + error);
  }
}

}  // namespace lm
