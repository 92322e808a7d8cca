/*
 * Wraps SQLite's default VFS and keeps a ledger of file sizes by path, so that growth past a quota
 * fails with SQLITE_FULL before the disk is touched. Open builds a QuotaFile whose method table
 * sends writes and truncations through Grow, then on to the wrapped file; other file calls go
 * straight through. The sizes are shared by the connections that use this VFS and are guarded by
 * one mutex: public methods take it, and the Locked helpers expect it to be held. Connections must
 * close before the QuotaVfs is destroyed, because their files point back to it.
 */
#include "QuotaVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace lm::test {
namespace {

constexpr const char* kName = "lm-quota";

// Our part of an open file; the wrapped VFS's own file follows it in the same block.
struct QuotaFile {
  // Must stay the first member: SQLite passes a pointer to it, and Q casts that pointer back to
  // the whole QuotaFile.
  sqlite3_file base;
  QuotaVfs* owner;
  std::string* path;  // empty for nameless temporary files, which are not counted

  // The wrapped file starts right behind this struct, in the extra bytes the constructor asks for
  // through szOsFile.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  const sqlite3_io_methods* M() { return Real()->pMethods; }
};
static_assert(sizeof(QuotaFile) % 8 == 0, "the wrapped file must stay 8-byte aligned");

QuotaFile* Q(sqlite3_file* f) { return reinterpret_cast<QuotaFile*>(f); }
QuotaVfs* Owner(sqlite3_vfs* vfs) { return static_cast<QuotaVfs*>(vfs->pAppData); }
sqlite3_vfs* Real(sqlite3_vfs* vfs) { return Owner(vfs)->real(); }

int Close(sqlite3_file* f) {
  QuotaFile* q = Q(f);
  const int rc = q->M() ? q->M()->xClose(q->Real()) : SQLITE_OK;
  delete q->path;
  q->path = nullptr;
  return rc;
}

// Books the end of the write before any byte is written, so a refused write leaves the file
// unchanged. Overwriting inside the known size needs no new room and passes even on a full volume.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  QuotaFile* q = Q(f);
  if (!q->path->empty() && !q->owner->Grow(*q->path, offset + amount)) return SQLITE_FULL;
  return q->M()->xWrite(q->Real(), data, amount, offset);
}

// Lengthening a file is booked like a write. Shortening passes Grow unchanged, and the freed room
// is given back only after the real truncate succeeds.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  QuotaFile* q = Q(f);
  if (!q->path->empty() && !q->owner->Grow(*q->path, size)) return SQLITE_FULL;
  const int rc = q->M()->xTruncate(q->Real(), size);
  if (rc == SQLITE_OK && !q->path->empty()) q->owner->SetSize(*q->path, size);
  return rc;
}

// Version 3 of the table includes the shared-memory calls that write-ahead logging uses and the
// fetch calls for mapped pages. Each forwarded call must pass Real(), as the wrapped VFS knows
// nothing of the QuotaFile in front.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return Q(f)->M()->xRead(Q(f)->Real(), out, n, at); },
    Write,
    Truncate,
    [](sqlite3_file* f, int flags) { return Q(f)->M()->xSync(Q(f)->Real(), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Q(f)->M()->xFileSize(Q(f)->Real(), size); },
    [](sqlite3_file* f, int lock) { return Q(f)->M()->xLock(Q(f)->Real(), lock); },
    [](sqlite3_file* f, int lock) { return Q(f)->M()->xUnlock(Q(f)->Real(), lock); },
    [](sqlite3_file* f, int* out) { return Q(f)->M()->xCheckReservedLock(Q(f)->Real(), out); },
    [](sqlite3_file* f, int op, void* arg) { return Q(f)->M()->xFileControl(Q(f)->Real(), op, arg); },
    [](sqlite3_file* f) { return Q(f)->M()->xSectorSize(Q(f)->Real()); },
    [](sqlite3_file* f) { return Q(f)->M()->xDeviceCharacteristics(Q(f)->Real()); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      return Q(f)->M()->xShmMap(Q(f)->Real(), region, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return Q(f)->M()->xShmLock(Q(f)->Real(), offset, n, flags); },
    [](sqlite3_file* f) { Q(f)->M()->xShmBarrier(Q(f)->Real()); },
    [](sqlite3_file* f, int deleteFlag) { return Q(f)->M()->xShmUnmap(Q(f)->Real(), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Q(f)->M()->xFetch(Q(f)->Real(), at, n, out); },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Q(f)->M()->xUnfetch(Q(f)->Real(), at, p); },
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  QuotaFile* q = Q(f);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until everything
  // has succeeded.
  q->base.pMethods = nullptr;
  q->owner = Owner(vfs);
  q->path = new (std::nothrow) std::string(name ? name : "");
  if (!q->path) return SQLITE_NOMEM;
  const int rc = Real(vfs)->xOpen(Real(vfs), name, q->Real(), flags, outFlags);
  if (rc != SQLITE_OK || !q->M()) {
    if (q->M()) q->M()->xClose(q->Real());
    delete q->path;
    q->path = nullptr;
    return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
  }
  sqlite3_int64 size = 0;
  // A file that already has content counts from its opening, without a quota check.
  if (!q->path->empty() && q->M()->xFileSize(q->Real(), &size) == SQLITE_OK) q->owner->SetSize(*q->path, size);
  q->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  const int rc = Real(vfs)->xDelete(Real(vfs), name, syncDir);
  if (rc == SQLITE_OK) Owner(vfs)->Forget(name);
  return rc;
}

}  // namespace

QuotaVfs::QuotaVfs(std::int64_t quotaBytes) : m_vfs(std::make_unique<sqlite3_vfs>()), m_real(sqlite3_vfs_find(nullptr)), m_quota(quotaBytes) {
  if (!m_real) throw std::runtime_error("no default SQLite VFS");
  sqlite3_vfs& v = *m_vfs;
  v = *m_real;  // the wrapped VFS's other methods do not depend on which VFS calls them
  v.iVersion = 3;
  // SQLite allocates this many bytes per open file: ours first, then the wrapped VFS's.
  v.szOsFile = static_cast<int>(sizeof(QuotaFile)) + m_real->szOsFile;
  v.pNext = nullptr;
  v.zName = kName;
  v.pAppData = this;
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) { return Real(vfs)->xAccess(Real(vfs), name, flags, out); };
  v.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int n, char* out) {
    return Real(vfs)->xFullPathname(Real(vfs), name, n, out);
  };
  // The 1 makes this the default VFS, which is how code that names no VFS ends up on the small
  // volume.
  if (sqlite3_vfs_register(m_vfs.get(), 1) != SQLITE_OK) throw std::runtime_error("cannot register the quota VFS");
}

QuotaVfs::~QuotaVfs() { sqlite3_vfs_unregister(m_vfs.get()); }

std::int64_t QuotaVfs::SizeLocked(const std::string& path) const {
  const auto it = m_sizes.find(path);
  return it == m_sizes.end() ? 0 : it->second;
}

std::int64_t QuotaVfs::UsedLocked() const {
  std::int64_t total = 0;
  for (const auto& [path, size] : m_sizes) total += size;
  return total;
}

// Replaces the file's old size in the total instead of adding to it. With a quota of 200 and files
// of 100 and 50, growing the first to 140 gives 150 - 100 + 140 = 190 and passes; growing it to
// 160 gives 210 and is refused, leaving its size at 100.
bool QuotaVfs::Grow(const std::string& path, std::int64_t newEnd) {
  std::lock_guard lock(m_mutex);
  const std::int64_t current = SizeLocked(path);
  if (newEnd <= current) return true;
  if (UsedLocked() - current + newEnd > m_quota) return false;
  SetSizeLocked(path, newEnd);
  return true;
}

void QuotaVfs::SetSize(const std::string& path, std::int64_t size) {
  std::lock_guard lock(m_mutex);
  SetSizeLocked(path, size);
}

void QuotaVfs::SetSizeLocked(const std::string& path, std::int64_t size) {
  // Stored before the total is taken, so the peak includes the new size.
  m_sizes[path] = size;
  m_peak = std::max(m_peak, UsedLocked());
}

void QuotaVfs::Forget(const std::string& path) {
  std::lock_guard lock(m_mutex);
  m_sizes.erase(path);
}

// A quota below the present use removes nothing; it only refuses further growth.
void QuotaVfs::SetQuota(std::int64_t bytes) {
  std::lock_guard lock(m_mutex);
  m_quota = bytes;
}

}  // namespace lm::test
