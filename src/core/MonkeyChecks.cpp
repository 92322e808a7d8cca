/*
 * Returns a list of problem texts, empty when nothing was found: new on-screen log text first,
 * then broken account rules, then differences between the account, its stored text and what that
 * text parses back to. The log position is kept between calls, so text already reported is not
 * reported again.
 */
#include "core/MonkeyChecks.h"

#include <algorithm>

#include "core/DebugOverlay.h"
#include "core/Global.h"
#include "engine/platform/PrefsStore.h"
#include "state/AccountInfo.h"
#include "state/AccountInvariants.h"
#include "state/PrefsKey.h"

namespace lm {
namespace {

// "at byte 120: …abc… against …abd…", for texts that differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto at = static_cast<std::size_t>(ia - a.begin());
  // Starts up to 20 bytes before the difference: one at byte 120 shows bytes 100 to 159 of each
  // text, one at byte 5 starts at 0.
  const std::size_t from = at < 20 ? 0 : at - 20;
  return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 60) + "\" against \"" + b.substr(from, 60) + "\"";
}

}  // namespace

std::vector<std::string> MonkeyChecks::operator()() {
  std::vector<std::string> problems;
  Log(problems);
  if (!Global::hasModel() || !Global::hasData() || !AccountInfo::Util::IsLoaded()) return problems;
  for (std::string& v : AccountInvariants::Violations(Global::account(), Global::data()))
    problems.push_back("account: " + v);
  Saved(problems);
  return problems;
}

void MonkeyChecks::Log(std::vector<std::string>& problems) {
  const DebugOverlay* overlay = DebugOverlay::inst();
  if (!overlay) return;
  const std::string& log = overlay->log();
  // A restart makes a new overlay with an empty log.
  if (log.size() < m_logSeen) m_logSeen = 0;
  // With 100 characters seen and 130 present, only the last 30 are reported.
  if (log.size() > m_logSeen) problems.push_back("on-screen log: " + log.substr(m_logSeen));
  m_logSeen = log.size();
}

void MonkeyChecks::Saved(std::vector<std::string>& problems) {
  const AccountInfo& account = Global::account();
  const std::string text = account.ToJson();
  PrefsStore& store = PrefsStore::Current();
  // Writes only when the stored text is out of date; the store is then read again, so the
  // comparison covers what it really holds.
  if (store.GetString(PrefsKey::ACCOUNT) != text) account.Save();
  const std::string saved = store.GetString(PrefsKey::ACCOUNT);
  if (saved != text) return problems.push_back("the store's account differs from the saved one " + FirstDifference(saved, text));
  try {
    const std::string reread = AccountInfo::FromJson(saved).ToJson();
    if (reread != saved) problems.push_back("the saved account reads back otherwise " + FirstDifference(reread, saved));
  } catch (const std::exception& e) {
    problems.push_back(std::string("the saved account cannot be read back: ") + e.what());
  }
}

}  // namespace lm
