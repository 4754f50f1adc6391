/*
 * Tests ReceiptLedger, a file with one JSON event per line that records paid receipts and how far
 * their delivery has come. A receipt starts with paid, takes begin and done for its numbered steps
 * and is closed by confirm; opening the ledger rebuilds the records from the lines. The tests
 * reopen it to see what reached the disk.
 */
#include "game/services/receipt_ledger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

Receipt sample(const std::string& id) { return {id, "coinxl", "page", "data/ProductConfig_1", 7999, "2026-03-02T10:00:00"}; }

std::string fileText(const ReceiptLedger& ledger) { return engine::Files::readAll(ledger.path()).value_or(""); }

// Damaged ledgers are kept under names containing ".broken-"; each match adds 1 to the count.
int asideCopies(const ScratchDir& dir) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    n += entry.path().filename().string().find(".broken-") != std::string::npos;
  return n;
}

TEST(ReceiptLedger, EveryLineIsOnDiskAndReadBack) {
  ScratchDir dir;
  {
    // This ledger is gone at the end of the block, so the records checked below can only come from
    // the file.
    ReceiptLedger ledger = ReceiptLedger::open(dir.path());
    ASSERT_TRUE(ledger.paid(sample("a")));
    ASSERT_TRUE(ledger.begin("a", 0, "game_data.fun", "1234"));
    ASSERT_TRUE(ledger.done("a", 0));
    // Step 1 is begun but never done, as when the game dies in the middle of a step. After
    // reading, begun therefore holds 0 and 1, while done holds only 0.
    ASSERT_TRUE(ledger.begin("a", 1, "paster_data.fun", "none"));
  }
  const ReceiptLedger read = ReceiptLedger::open(dir.path());
  ASSERT_EQ(read.records().size(), 1u);
  const ReceiptRecord& record = read.records().front();
  EXPECT_EQ(record.receipt.product, "coinxl");
  EXPECT_EQ(record.receipt.context, "page");
  EXPECT_EQ(record.receipt.priceCents, 7999);
  EXPECT_EQ(record.begun, (std::map<int32_t, std::string>{{0, "1234"}, {1, "none"}}));
  EXPECT_EQ(record.done, std::set<int32_t>{0});
  EXPECT_FALSE(record.confirmed);
  // The file has the price as 79.99 while the record has 7999 cents, so reading must convert it
  // back without losing a cent.
  EXPECT_NE(fileText(read).find("\"price\":79.99"), std::string::npos);
}

TEST(ReceiptLedger, AConfirmedReceiptKeepsOnlyItsPaidAndConfirmedLines) {
  ScratchDir dir;
  ReceiptLedger ledger = ReceiptLedger::open(dir.path());
  ASSERT_TRUE(ledger.paid(sample("a")));
  ASSERT_TRUE(ledger.begin("a", 0, "game_data.fun", "1234"));
  ASSERT_TRUE(ledger.done("a", 0));
  ASSERT_TRUE(ledger.confirm("a"));
  const std::string text = fileText(ledger);
  // Four lines were written in turn; confirming drops the begin and done lines, which leaves two
  // newlines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("\"event\":\"confirmed\""), std::string::npos);
  EXPECT_TRUE(ReceiptLedger::open(dir.path()).records().front().confirmed);
}

TEST(ReceiptLedger, LinesOutOfTurnAreRefused) {
  ScratchDir dir;
  ReceiptLedger ledger = ReceiptLedger::open(dir.path());
  engine::log::ScopedQuiet quiet;
  EXPECT_FALSE(ledger.begin("nobody", 0, "game_data.fun", "1")) << "no such receipt";
  ASSERT_TRUE(ledger.paid(sample("a")));
  EXPECT_FALSE(ledger.paid(sample("a"))) << "a receipt id is paid once";
  ASSERT_TRUE(ledger.confirm("a"));
  EXPECT_FALSE(ledger.done("a", 0)) << "a confirmed receipt takes no more steps";
  // The refused calls must not add a receipt to the file either, so it is read again from disk.
  EXPECT_EQ(ReceiptLedger::open(dir.path()).records().size(), 1u);
}

TEST(ReceiptLedger, ABadLineIsSkippedAndTheFileKeptAside) {
  ScratchDir dir;
  {
    ReceiptLedger ledger = ReceiptLedger::open(dir.path());
    ASSERT_TRUE(ledger.paid(sample("a")));
  }
  const std::string path = dir.path() + "/" + ReceiptLedger::FILE_NAME;
  const std::string good = engine::Files::readAll(path).value();
  // The first added line is JSON cut short, as an interrupted write could leave it; the second is
  // valid JSON but an array, not an event. Neither may cost the good receipt before them.
  ASSERT_TRUE(engine::Files::writeAtomic(path, good + "{\"event\": \"paid\", \"recei\n" + "[1, 2]\n"));
  engine::log::ScopedQuiet quiet;
  ReceiptLedger ledger = ReceiptLedger::open(dir.path());
  ASSERT_EQ(ledger.records().size(), 1u);
  // One copy is kept for the whole file, not one for each of its two bad lines.
  EXPECT_EQ(asideCopies(dir), 1);
  ASSERT_TRUE(ledger.paid(sample("b")));
  EXPECT_EQ(ReceiptLedger::open(dir.path()).records().size(), 2u) << "the next write leaves the bad lines out";
}

TEST(ReceiptLedger, TheHashOfAFileFollowsItsBytes) {
  ScratchDir dir;
  const std::string path = dir.path() + "/record";
  // A missing file has a fixed result of its own, so a step that creates its file can also be told
  // from one that has not run.
  EXPECT_EQ(fileHash(path), "none");
  ASSERT_TRUE(engine::Files::writeAtomic(path, "one"));
  const std::string first = fileHash(path);
  EXPECT_EQ(fileHash(path), first);
  // Both texts are three bytes long, so a hash that followed only the size would fail here.
  ASSERT_TRUE(engine::Files::writeAtomic(path, "two"));
  EXPECT_NE(fileHash(path), first);
}

}  // namespace
