// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A least-recently-used cache with a bound on entries and on total cost (e.g. texture bytes).
// Values are destroyed through the cache's deleter when evicted or when the cache is cleared.

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::sdl {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  using Deleter = std::function<void(Value&)>;

  LruCache(std::size_t maxEntries, std::size_t maxCost, Deleter deleter = {})
      : maxEntries_(maxEntries), maxCost_(maxCost), deleter_(std::move(deleter)) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;
  ~LruCache() { clear(); }

  // The cached value, marked as most recently used; nullptr when absent.
  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores a value (replacing an old one under the same key), then evicts the least recently
  // used entries beyond the bounds. The new entry itself is never evicted by its own insert.
  Value& insert(const Key& key, Value value, std::size_t cost) {
    erase(key);
    order_.push_front({key, std::move(value), cost});
    index_[key] = order_.begin();
    cost_ += cost;
    while (order_.size() > 1 && (order_.size() > maxEntries_ || cost_ > maxCost_)) dropLast();
    return order_.front().value;
  }

  void erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    destroy(*it->second);
    order_.erase(it->second);
    index_.erase(it);
  }

  void clear() {
    for (auto& e : order_) destroy(e);
    order_.clear();
    index_.clear();
  }

  // Drops the least recently used entries, oldest first, for as long as `stale(value, total cost)`
  // says so of the oldest.
  template <class Stale>
  void dropOldestWhile(Stale stale) {
    while (!order_.empty() && stale(order_.back().value, cost_)) dropLast();
  }

  // Drops every entry, oldest first, that `stale(value, total cost)` says so of, passing over
  // those it keeps.
  template <class Stale>
  void dropStale(Stale stale) {
    for (auto it = order_.end(); it != order_.begin();) {
      --it;
      if (!stale(it->value, cost_)) continue;
      destroy(*it);
      index_.erase(it->key);
      it = order_.erase(it);
    }
  }

  std::size_t size() const { return order_.size(); }
  std::size_t cost() const { return cost_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };

  void destroy(Entry& e) {
    cost_ -= e.cost;
    if (deleter_) deleter_(e.value);
  }

  void dropLast() {
    Entry& e = order_.back();
    destroy(e);
    index_.erase(e.key);
    order_.pop_back();
  }

  std::size_t maxEntries_, maxCost_, cost_ = 0;
  Deleter deleter_;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine::sdl
