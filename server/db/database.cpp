#include "server/db/database.h"

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "server/server_log.h"

namespace db {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int MAX_ATTEMPTS = 8;

constexpr Sql PROBE_READ{"probe_read", "SELECT COUNT(*) FROM schema_version"};
// Touches a real row, so the write lock is really taken; rolled back, or
// committed when only a real write can tell that the disk has room again.
constexpr Sql PROBE_WRITE{"probe_write", "UPDATE schema_version SET version = version"};

bool retried(Error::Kind kind) { return kind == Error::Kind::Transient || kind == Error::Kind::Unreachable; }
bool lasting(Error::Kind kind) { return kind == Error::Kind::Gone || kind == Error::Kind::Corrupt; }
// Not the database's trouble: a taken key, a passing clash, a mistake of ours (Other, logged with its request).
bool trouble(Error::Kind kind) {
  return kind != Error::Kind::Unique && kind != Error::Kind::Transient && kind != Error::Kind::Other;
}

std::chrono::milliseconds leftUntil(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return std::max(left, std::chrono::milliseconds(1));
}

// A short random pause that grows with each attempt, so racing transactions
// spread out; never past the deadline.
void backOff(int attempt, SteadyClock::time_point deadline) {
  thread_local std::minstd_rand random{std::random_device{}()};
  int upTo = 2 << std::min(attempt, 6);
  std::this_thread::sleep_for(std::min(std::chrono::milliseconds(1 + random() % upTo), leftUntil(deadline)));
}

void rollBackQuietly(Connection& connection) {
  try {
    connection.script("ROLLBACK");
  } catch (const Error&) {
    // The transaction is gone either way; an unhealthy link is dropped by the pool.
  }
}

}  // namespace

std::string_view troubleName(Error::Kind kind) {
  switch (kind) {
    case Error::Kind::Transient:
    case Error::Kind::Locked: return "locked";
    case Error::Kind::Full: return "full";
    case Error::Kind::Corrupt: return "corrupt";
    case Error::Kind::Gone: return "gone";
    case Error::Kind::Unreachable: return "unreachable";
    default: return "failing";
  }
}

std::string_view troubleText(Error::Kind kind) {
  switch (kind) {
    case Error::Kind::Transient:
    case Error::Kind::Locked: return "the database is locked by another process";
    case Error::Kind::Full: return "the database's disk is full";
    case Error::Kind::Corrupt: return "the database is damaged";
    case Error::Kind::Gone: return "the database file was deleted or replaced";
    case Error::Kind::Unreachable: return "the database cannot be reached";
    default: return "the database failed";
  }
}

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

std::unique_ptr<Connection> Database::take(SteadyClock::time_point deadline) {
  {
    std::unique_lock lock(mutex_);
    if (!released_.wait_until(lock, deadline, [&] { return !idle_.empty() || open_ < maxConnections_; }))
      throw Error(Error::Kind::Locked, "every connection stayed busy for " + std::to_string(WAIT_LIMIT.count()) + " ms");
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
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
  auto deadline = SteadyClock::now() + WAIT_LIMIT;
  std::timed_mutex* writers = access == Access::Write ? writerLock() : nullptr;
  if (access == Access::Write && troubled_) {
    if (auto stays = lastingTrouble()) throw Error(stays->kind, stays->detail);
  }
  for (int attempt = 1;; ++attempt) {
    std::unique_lock<std::timed_mutex> gate;
    if (writers) {
      gate = std::unique_lock(*writers, deadline);
      if (!gate) throw Error(Error::Kind::Locked, "other writers held the database for " +
                                                      std::to_string(WAIT_LIMIT.count()) + " ms");
    }
    std::unique_ptr<Connection> connection;
    auto abandon = [&] {
      if (!connection) return;
      rollBackQuietly(*connection);
      give(std::move(connection));
    };
    try {
      connection = take(deadline);
      connection->waitAtMost(leftUntil(deadline));
      connection->script(beginText(access));
      fn(*connection);
      connection->script("COMMIT");
      give(std::move(connection));
      if (access == Access::Write) {
        checkStillThere();
        if (troubled_) noteServing();
      }
      return;
    } catch (const Error& e) {
      abandon();
      bool again = retried(e.kind) && attempt < MAX_ATTEMPTS && SteadyClock::now() < deadline;
      if (!again) {
        Error last = e.kind == Error::Kind::Transient && SteadyClock::now() >= deadline
                         ? Error(Error::Kind::Locked, e.what())
                         : e;
        if (trouble(last.kind)) noteTrouble(last);
        throw last;
      }
      if (gate) gate.unlock();  // others may write while this one waits
      backOff(attempt, deadline);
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

void Database::noteTrouble(const Error& error) {
  std::lock_guard lock(troubleMutex_);
  if (trouble_ && (trouble_->kind == error.kind || lasting(trouble_->kind))) return;
  trouble_ = Trouble{error.kind, error.what()};
  troubled_ = true;
  logServerError("database trouble (" + std::string(troubleName(error.kind)) + "): " + error.what() +
                 (lasting(error.kind) ? "; no more writes are taken" : ""));
}

void Database::noteServing() {
  std::lock_guard lock(troubleMutex_);
  if (!trouble_ || lasting(trouble_->kind)) return;
  logServerNote("the database serves again after being " + std::string(troubleName(trouble_->kind)));
  trouble_.reset();
  troubled_ = false;
}

std::optional<Trouble> Database::lastingTrouble() {
  std::lock_guard lock(troubleMutex_);
  if (trouble_ && lasting(trouble_->kind)) return trouble_;
  return std::nullopt;
}

void Database::runProbe(Connection& connection, bool commit) {
  connection.waitAtMost(PROBE_WAIT_LIMIT);
  connection.script(beginText(Access::Read));
  connection.query(PROBE_READ, {});
  connection.script("COMMIT");
  connection.script(beginText(Access::Write));
  connection.execute(PROBE_WRITE, {});
  connection.script(commit ? "COMMIT" : "ROLLBACK");
}

std::optional<Trouble> Database::probe() {
  std::lock_guard lock(probeMutex_);
  std::optional<Trouble> known;
  {
    std::lock_guard troubleLock(troubleMutex_);
    known = trouble_;
  }
  if (known && lasting(known->kind)) return known;
  try {
    checkStillThere();
    if (!probeConnection_ || !probeConnection_->healthy()) {
      probeConnection_.reset();
      probeConnection_ = connect();
    }
    // Only a committed write can show that a full disk has room again.
    bool commit = known && known->kind == Error::Kind::Full;
    if (commit && !roomLeft()) return known;
    runProbe(*probeConnection_, commit);
    if (commit) checkStillThere();
  } catch (const Error& e) {
    if (probeConnection_) rollBackQuietly(*probeConnection_);
    Error seen = e.kind == Error::Kind::Transient ? Error(Error::Kind::Locked, e.what()) : e;
    noteTrouble(seen);
    return Trouble{seen.kind, seen.what()};
  }
  if (known) noteServing();
  return std::nullopt;
}

}  // namespace db
