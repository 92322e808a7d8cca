#pragma once

// Reads the table files and keeps the boot loader's root storage: one object per type (the
// tables, and later the world camera and the scene roots).

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace lm {

class TableLoader {
 public:
  TableLoader();
  virtual ~TableLoader();
  TableLoader(const TableLoader&) = delete;
  TableLoader& operator=(const TableLoader&) = delete;

  // The running loader (the last one created that still exists), or null once every loader is
  // destroyed.
  static TableLoader* Current();

  // Reads table T from "Data/<T::path>". On a missing file, invalid JSON, a value of the wrong
  // form or an unknown enumerator: logs "LoadTable : <type>" and the failure, returns null.
  // Defined for every table type of AllTables (TableLoader.cpp).
  template <class T>
  static std::shared_ptr<T> ReadTable();

  // Reads T and stores the result (null too) under T. Storing a type twice throws.
  template <class T>
  void LoadingTable() {
    Store<T>(ReadTable<T>(), T::kTypeName);
  }

  // Reads every table of AllTables in boot order, each through LoadingTable.
  void LoadingAllTables();

  // The table stored under T (null if its read failed); throws "Table [T] is not exist".
  template <class T>
  std::shared_ptr<T> GetTable() const {
    return Fetch<T>(T::kTypeName, "Table");
  }

  // Root storage for objects other than tables.
  template <class T>
  void Store(std::shared_ptr<T> obj, std::string_view typeName) {
    StoreAny(std::type_index(typeid(T)), std::any(std::move(obj)), typeName);
  }
  template <class T>
  bool Has() const {
    return m_rootStorage.count(std::type_index(typeid(T))) != 0;
  }
  template <class T>
  std::shared_ptr<T> Fetch(std::string_view typeName, std::string_view what) const {
    auto it = m_rootStorage.find(std::type_index(typeid(T)));
    if (it == m_rootStorage.end())
      throw std::runtime_error(std::string(what) + " [" + std::string(typeName) + "] is not exist");
    return std::any_cast<std::shared_ptr<T>>(it->second);
  }

 private:
  void StoreAny(std::type_index type, std::any obj, std::string_view typeName);

  std::unordered_map<std::type_index, std::any> m_rootStorage;
};

}  // namespace lm
