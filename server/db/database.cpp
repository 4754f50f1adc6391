/*
 * Implements the connection pool and the transaction runner over the hooks a backend supplies. A
 * transaction takes a connection, begins, calls the function, commits and gives the connection
 * back. On an error it rolls back first, and a transient one starts over after a random pause.
 * open_ counts idle and lent connections together; mutex_ guards it and idle_.
 */
#include "server/db/database.h"

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

namespace db {
namespace {

constexpr int MAX_ATTEMPTS = 8;

// A short random pause that grows with each attempt, so racing transactions spread out.
void backOff(int attempt) {
  thread_local std::minstd_rand random{std::random_device{}()};
  // The bound doubles with each attempt up to 128: attempt 1 sleeps 1 to 4 ms, attempt 3 sleeps 1
  // to 16 ms.
  int upTo = 2 << std::min(attempt, 6);
  std::this_thread::sleep_for(std::chrono::milliseconds(1 + random() % upTo));
}

void rollBackQuietly(Connection& connection) {
  try {
    connection.script("ROLLBACK");
  } catch (const Error&) {
    // The transaction is gone either way; an unhealthy link is dropped by the pool.
  }
}

}  // namespace

bool Row::isNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(cells_.at(column)); }

int64_t Row::integer(size_t column) const {
  const Value& cell = cells_.at(column);
  if (auto* number = std::get_if<int64_t>(&cell)) return *number;
  if (auto* text = std::get_if<std::string>(&cell)) {
    int64_t out = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
    // The whole cell must parse: "12a" is an error, not 12, and so is a number too large for 64
    // bits.
    if (ec != std::errc() || end != text->data() + text->size())
      throw Error(Error::Kind::Other, "not a whole number in column " + std::to_string(column));
    return out;
  }
  return 0;
}

std::string Row::text(size_t column) const {
  const Value& cell = cells_.at(column);
  if (auto* text = std::get_if<std::string>(&cell)) return *text;
  if (auto* number = std::get_if<int64_t>(&cell)) return std::to_string(*number);
  return "";
}

std::unique_ptr<Connection> Database::take() {
  {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
    // The place is counted before the lock is released, so others cannot pass the limit while this
    // thread connects. A failed connect gives it back and wakes a waiter.
    ++open_;
  }
  try {
    return connect();
  } catch (...) {
    std::lock_guard lock(mutex_);
    --open_;
    released_.notify_one();
    throw;
  }
}

void Database::give(std::unique_ptr<Connection> connection) {
  std::lock_guard lock(mutex_);
  if (connection->healthy()) idle_.push_back(std::move(connection));
  else --open_;  // dropped; the next transaction opens a fresh one
  released_.notify_one();
}

void Database::transaction(Access access, const std::function<void(Connection&)>& fn) {
  std::mutex* writers = access == Access::Write ? writerLock() : nullptr;
  for (int attempt = 1;; ++attempt) {
    std::unique_lock<std::mutex> gate;
    // Taken before the connection, so a queued writer does not keep one from the pool while it
    // waits.
    if (writers) gate = std::unique_lock(*writers);
    std::unique_ptr<Connection> connection;
    auto abandon = [&] {
      // There is nothing to roll back or return when take() itself threw.
      if (!connection) return;
      rollBackQuietly(*connection);
      give(std::move(connection));
    };
    try {
      connection = take();
      connection->script(beginText(access));
      fn(*connection);
      connection->script("COMMIT");
      give(std::move(connection));
      return;
    } catch (const Error& e) {
      abandon();
      // Errors that are not transient, such as a Unique one, reach the caller at once; the eighth
      // attempt rethrows even a transient one.
      if (e.kind != Error::Kind::Transient || attempt == MAX_ATTEMPTS) throw;
      if (gate) gate.unlock();  // others may write while this one waits
      backOff(attempt);
    } catch (...) {
      abandon();
      throw;
    }
  }
}

void Database::migrationTransaction(const std::function<void(Connection&)>& fn) {
  transaction(Access::Write, [&](Connection& c) {
    // A retry begins a new transaction, so the lock is taken again each time, before fn looks at
    // the schema.
    lockForMigration(c);
    fn(c);
  });
}

}  // namespace db
