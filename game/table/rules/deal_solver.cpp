#include "game/table/rules/deal_solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <tuple>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/fixed_deal.h"
#include "game/table/rules/match_rule.h"
#include "game/table/rules/rule_random.h"
#include "game/table/rules/solver_matching.h"
#include "game/table/rules/solver_transpositions.h"
#include "game/table/rules/table_model.h"

namespace {

// A fixed deal never asks for chance; should it, the first value does.
class NoRandom final : public RuleRandom {
 public:
  int32_t range(int32_t a, int32_t) override { return a; }
};

constexpr int32_t FIRST_UNDO_LEVEL = 3;  // below it the history keeps only the opening card
constexpr uint8_t CUT = 254;             // the history holds only the current card
constexpr uint8_t UNKNOWN = 255;         // the history reaches further back than the state keeps
constexpr int32_t MAX_WAVE = SOLVER_MAX_CARDS;
// The key's second word: 9 bits of pile position, the current card and the
// one before it (8 each), and the special cards' state in what is left.
constexpr int TURN_BITS = 25;
constexpr int SPECIAL_BITS = 64 - TURN_BITS;

uint64_t bit(int i) { return uint64_t{1} << i; }

// How a tableau card behaves beyond the match rule.
enum class Kind : uint8_t { Plain, Chain, Ice, DoubleIce, Hammer, Collected, ArrowUp, ArrowDown };

Kind kindOf(int32_t code) {
  switch (code) {
    case CardSpecial::Cane:
      return Kind::Chain;
    case CardCode::Ice:
      return Kind::Ice;
    case CardCode::DoubleIce:
      return Kind::DoubleIce;
    case CardCode::Hammer:
      return Kind::Hammer;
    case CardSpecial::Give:
    case CardSpecial::Coin:
      return Kind::Collected;
    case CardCode::ArrowUp:
      return Kind::ArrowUp;
    case CardCode::ArrowDown:
      return Kind::ArrowDown;
    default:
      return Kind::Plain;
  }
}

// Bits a kind keeps in the special word.
int stateBits(Kind kind) {
  switch (kind) {
    case Kind::Chain:
    case Kind::Ice:
      return 1;
    case Kind::DoubleIce:
      return 2;
    case Kind::ArrowUp:
    case Kind::ArrowDown:
      return 4;
    default:
      return 0;
  }
}

struct SolverCard {
  uint64_t cover = 0;        // the cards lying on it
  uint64_t belowMask = 0;    // the cards it lies on
  std::vector<int8_t> below; // the same, in the order the table tells them
  Kind kind = Kind::Plain;
  uint8_t desc = 0;       // as dealt
  uint8_t plainDesc = 0;  // an ordinary card of its suit and rank (chain broken, ice gone)
  uint8_t iceDesc = 0;    // a double-ice card after one strike
  uint8_t arrowDesc = 0;  // first of the 13 ranks of an arrow card
  uint8_t slot = 0;       // first bit in the special word
  uint64_t becomes = 0;   // the current-card classes it can be, once played
  uint64_t playsOn = 0;   // the classes it can ever be played on (none: it leaves by itself)
};

// One position between moves. `exposed` (face-up cards on the table) and
// `iceLive` follow from the rest and are kept to save recomputing them. No
// member initialisers: the search makes dozens of these per position.
struct State {
  uint64_t removed;
  uint64_t exposed;
  uint64_t special;
  uint64_t iceLive;
  uint16_t drawn;
  uint8_t current;  // the current card's class (a descriptor)
  uint8_t previous;
};

// A move and the position it leads to.
struct Child {
  State state;
  SolverMove move;
  SolverKey key;
  uint64_t hash;
};

struct Wave {
  int8_t cards[MAX_WAVE];
  int count = 0;
  void push(int i) { cards[count++] = static_cast<int8_t>(i); }
};

}  // namespace

struct DealSolver::Impl {
  // ----- the deal
  std::vector<SolverCard> cards;
  std::vector<MatchCard> descs;
  std::vector<uint8_t> allow;  // allow[tapped * n + current]
  std::vector<uint8_t> canon;  // each descriptor's class as the current card
  std::vector<uint64_t> classBit;  // each descriptor's class as one bit, for the stranded-card test
  bool strandTest = false;         // the classes fit in one word
  // The cards by what they can become and by what they can be played on, so
  // the stranded-card test looks at a few groups instead of every card.
  struct CardGroup {
    uint64_t classes;
    uint64_t cards;
  };
  std::vector<CardGroup> suppliers, takers;
  SolverMatching matching;
  bool chains = false;
  uint64_t chainCards = 0;
  std::vector<uint8_t> pile;       // current-card classes, bottom first
  std::vector<uint64_t> pileAhead; // by cards drawn: the classes the rest of the pile holds
  std::vector<int8_t> arrows;
  uint64_t all = 0;
  uint64_t hammers = 0;
  int32_t level = 0;

  // ----- the search
  SolverTranspositions seen;
  std::vector<SolverMove> path;
  SolveResult result;
  SolveLimits limits;
  std::chrono::steady_clock::time_point deadline;
  bool stopped = false;

  uint8_t descFor(const MatchCard& m) {
    for (size_t i = 0; i < descs.size(); ++i)
      if (descs[i].code == m.code && descs[i].suit == m.suit && descs[i].rank == m.rank) return static_cast<uint8_t>(i);
    descs.push_back(m);
    return static_cast<uint8_t>(descs.size() - 1);
  }

  std::string load(const MapData& map, int32_t levelNumber);
  State opening();
  uint8_t descOf(const State& s, int i) const;
  bool allows(uint8_t tapped, uint8_t current) const { return allow[tapped * descs.size() + current] != 0; }
  void lift(State& s, int k, Wave& freed) const;
  void strike(State& s, int hammer, uint64_t& jumping, Wave& freed) const;
  void settle(State& s, Wave wave) const;
  void stepArrows(State& s) const;
  void forgetHistory(State& s) const;
  void classify();
  void prepareMatching();
  bool someCardIsStranded(const State& s) const;
  bool unmatched(const State& s) const;
  static SolverKey keyOf(const State& s);
  int expand(const State& s, Child* children) const;
  bool search(const State& s);
  bool outOfTime();
};

std::string DealSolver::Impl::load(const MapData& map, int32_t levelNumber) {
  level = levelNumber;
  const auto n = static_cast<int32_t>(map.gameCardList.size());
  if (n > SOLVER_MAX_CARDS) return "the solver takes at most " + std::to_string(SOLVER_MAX_CARDS) + " tableau cards";
  if (map.drawCardSize > MAX_DRAW_CARD_SIZE)
    return "the solver takes at most " + std::to_string(MAX_DRAW_CARD_SIZE) + " pile cards";
  const OpenCards open = openCardsOf(map);
  if (open.any()) return "not every card is fixed: " + describeOpenCards(open);
  // The table model deals the fixed file, so suits and kinds are the game's.
  NoRandom none;
  TableModel model(none, level);
  model.deal(map, false);
  descs.clear();
  cards.assign(static_cast<size_t>(n), {});
  arrows.clear();
  all = n == SOLVER_MAX_CARDS ? ~uint64_t{0} : bit(n) - 1;
  hammers = 0;
  chains = false;
  chainCards = 0;
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    const TableCard& dealt = model.card(i);
    SolverCard& c = cards[static_cast<size_t>(i)];
    c.kind = kindOf(dealt.specialType);
    c.desc = descFor(dealt.asMatchCard());
    c.plainDesc = descFor({CardSpecial::Normal, dealt.color, dealt.point});
    c.iceDesc = descFor({CardCode::Ice, dealt.color, dealt.point});
    if (c.kind == Kind::ArrowUp || c.kind == Kind::ArrowDown) {
      c.arrowDesc = static_cast<uint8_t>(descs.size());
      for (int32_t r = RANK_ACE; r <= RANK_KING; ++r) descs.push_back({dealt.specialType, dealt.color, r});
      arrows.push_back(static_cast<int8_t>(i));
    }
    if (c.kind == Kind::Hammer) hammers |= bit(i);
    if (c.kind == Kind::Chain) {
      chains = true;
      chainCards |= bit(i);
    }
    c.slot = static_cast<uint8_t>(slot);
    slot += stateBits(c.kind);
    if (slot > SPECIAL_BITS) return "too many chained, ice and arrow cards for the solver's state";
    for (int32_t k : map.gameCardList[static_cast<size_t>(i)].preCardList)
      if (k != 0) c.cover |= bit(k);
    for (CardId below : dealt.below) c.below.push_back(static_cast<int8_t>(below));
    for (CardId below : dealt.below) c.belowMask |= bit(below);
  }
  pile.clear();
  for (CardId id : model.pile()) pile.push_back(descFor(model.card(id).asMatchCard()));
  if (descs.size() >= CUT) return "too many different cards for the solver's state";
  const size_t d = descs.size();
  allow.assign(d * d, 0);
  for (size_t t = 0; t < d; ++t)
    for (size_t c = 0; c < d; ++c) allow[t * d + c] = matchRuleAllows(descs[t], descs[c]) ? 1 : 0;
  classify();
  return {};
}

// Two current cards that accept the same taps and block the pile alike lead
// to the same futures: the search keeps one class for both. Each card also
// learns what it can become and what it can ever be played on, for the
// stranded-card test.
void DealSolver::Impl::classify() {
  const size_t n = descs.size();
  canon.assign(n, 0);
  classBit.assign(n, 0);
  int classes = 0;
  for (size_t d = 0; d < n; ++d) {
    canon[d] = static_cast<uint8_t>(d);
    for (size_t e = 0; e < d; ++e) {
      if ((descs[e].code == CardSpecial::Wild) != (descs[d].code == CardSpecial::Wild)) continue;
      bool same = true;
      for (size_t t = 0; t < n && same; ++t) same = allow[t * n + e] == allow[t * n + d];
      if (same) {
        canon[d] = canon[e];
        break;
      }
    }
    if (canon[d] == d && classes < 64) classBit[d] = uint64_t{1} << classes;
    if (canon[d] == d) ++classes;
    classBit[d] = classBit[canon[d]];
  }
  strandTest = classes <= 64;
  auto playable = [&](SolverCard& c, uint8_t variant) {
    c.becomes |= classBit[variant];
    for (size_t cur = 0; cur < n; ++cur)
      if (allow[variant * n + cur]) c.playsOn |= classBit[cur];
  };
  for (SolverCard& c : cards) {
    switch (c.kind) {
      case Kind::Hammer:
      case Kind::Collected:
        break;
      case Kind::ArrowUp:
      case Kind::ArrowDown:
        for (uint8_t r = 0; r < 13; ++r) playable(c, static_cast<uint8_t>(c.arrowDesc + r));
        break;
      case Kind::Plain:
        playable(c, c.desc);
        break;
      default:
        playable(c, c.plainDesc);
        break;
    }
  }
  for (uint8_t& p : pile) p = canon[p];
  pileAhead.assign(pile.size() + 1, 0);
  for (size_t k = pile.size(); k-- > 0;) pileAhead[k] = pileAhead[k + 1] | classBit[pile[pile.size() - 1 - k]];
  suppliers.clear();
  takers.clear();
  auto addTo = [](std::vector<CardGroup>& groups, uint64_t classes, int card) {
    if (classes == 0) return;
    for (CardGroup& g : groups)
      if (g.classes == classes) {
        g.cards |= bit(card);
        return;
      }
    groups.push_back({classes, bit(card)});
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    addTo(suppliers, cards[i].becomes, static_cast<int>(i));
    addTo(takers, cards[i].playsOn, static_cast<int>(i));
  }
  prepareMatching();
}

void DealSolver::Impl::prepareMatching() {
  if (!strandTest) {
    matching = {};
    return;
  }
  std::vector<MatchingCard> seen(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    const SolverCard& c = cards[i];
    MatchingCard& m = seen[i];
    m.becomes = c.becomes;
    m.playsOn = c.playsOn;
    m.chained = c.kind == Kind::Chain;
    m.slot = c.slot;
    if (m.chained)
      for (size_t cur = 0; cur < descs.size(); ++cur)
        if (allows(c.desc, static_cast<uint8_t>(cur))) m.breaksOn |= classBit[cur];
  }
  std::vector<uint64_t> pileClasses;
  for (uint8_t p : pile) pileClasses.push_back(classBit[p]);
  int classes = 0;
  for (uint64_t b : classBit) classes = std::max(classes, 64 - std::countl_zero(b));
  matching.prepare(seen, pileClasses, classes);
}

// A card that nothing left (the current card, the one before it, the cards
// still on the table or in the pile) can ever be played on stays for good.
bool DealSolver::Impl::someCardIsStranded(const State& s) const {
  if (!strandTest) return false;
  uint64_t left = pileAhead[s.drawn] | classBit[s.current];
  if (s.previous < CUT) left |= classBit[s.previous];
  const uint64_t remaining = all & ~s.removed;
  for (const CardGroup& g : suppliers)
    if (g.cards & remaining) left |= g.classes;
  for (const CardGroup& g : takers)
    if ((g.cards & remaining) && !(g.classes & left)) return true;
  return false;
}

// The cards left cannot each be given a card to be played on. The matching
// lets a chain's unit stand in for a card played on the one before it, which
// is weaker than the stranded-card test for that card: with chains both run.
bool DealSolver::Impl::unmatched(const State& s) const {
  if (!matching.ready()) return someCardIsStranded(s);
  if (chains && someCardIsStranded(s)) return true;
  const uint64_t previous = s.previous < CUT ? classBit[s.previous] : 0;
  return matching.lost(all & ~s.removed, s.drawn, classBit[s.current], previous, s.special);
}

uint8_t DealSolver::Impl::descOf(const State& s, int i) const {
  const SolverCard& c = cards[static_cast<size_t>(i)];
  const uint64_t field = s.special >> c.slot;
  switch (c.kind) {
    case Kind::Chain:
    case Kind::Ice:
      return (field & 1) ? c.plainDesc : c.desc;
    case Kind::DoubleIce:
      return (field & 3) == 0 ? c.desc : (field & 3) == 1 ? c.iceDesc : c.plainDesc;
    case Kind::ArrowUp:
    case Kind::ArrowDown:
      return static_cast<uint8_t>(c.arrowDesc + (field & 15));
    default:
      return c.desc;
  }
}

// A card leaves the table; the cards it was the last cover of wait to turn.
void DealSolver::Impl::lift(State& s, int k, Wave& freed) const {
  s.removed |= bit(k);
  s.exposed &= ~bit(k);
  for (int8_t i : cards[static_cast<size_t>(k)].below)
    if ((cards[static_cast<size_t>(i)].cover & ~s.removed) == 0) freed.push(i);
}

// A hammer strikes the first face-up ice card that is not already being struck.
void DealSolver::Impl::strike(State& s, int hammer, uint64_t& jumping, Wave& freed) const {
  lift(s, hammer, freed);
  s.previous = CUT;  // the strike cuts the undo history
  const uint64_t targets = s.exposed & s.iceLive & ~jumping;
  if (targets) jumping |= targets & (~targets + 1);
}

// The cards a move freed turn face up one wave after another, with their
// reactions: +2 and coin cards are collected, ice and hammer cards meet. A
// struck ice card is out of every search until its break, after the waves.
void DealSolver::Impl::settle(State& s, Wave wave) const {
  uint64_t jumping = 0;
  while (wave.count > 0) {
    Wave next;
    for (int w = 0; w < wave.count; ++w) {
      const int i = wave.cards[w];
      s.exposed |= bit(i);
      switch (cards[static_cast<size_t>(i)].kind) {
        case Kind::Collected:
          lift(s, i, next);
          s.previous = CUT;
          break;
        case Kind::Ice:
        case Kind::DoubleIce:
          if (const uint64_t h = s.exposed & hammers & ~s.removed) strike(s, std::countr_zero(h), jumping, next);
          break;
        case Kind::Hammer:
          if (s.exposed & s.iceLive & ~jumping) strike(s, i, jumping, next);
          break;
        default:
          break;
      }
    }
    wave = next;
  }
  for (uint64_t j = jumping; j; j &= j - 1) {
    const int i = std::countr_zero(j);
    const SolverCard& c = cards[static_cast<size_t>(i)];
    if (c.kind == Kind::Ice || ((s.special >> c.slot) & 3) == 1) s.iceLive &= ~bit(i);
    s.special += uint64_t{1} << c.slot;
  }
}

// After every play and draw each face-up arrow card on the table steps its rank.
void DealSolver::Impl::stepArrows(State& s) const {
  for (int8_t a : arrows) {
    if (!(s.exposed & bit(a))) continue;
    const SolverCard& c = cards[static_cast<size_t>(a)];
    const auto rank = static_cast<int32_t>((s.special >> c.slot) & 15) + 1;
    const int32_t stepped = c.kind == Kind::ArrowUp ? rankAbove(rank) : rankBelow(rank);
    s.special = (s.special & ~(uint64_t{15} << c.slot)) | (static_cast<uint64_t>(stepped - 1) << c.slot);
  }
}

// The card before the current one matters only to a chain broken now: when
// no unbroken chain face up can be broken on the current card, the next move
// replaces it whatever it is, so positions that differ only there are one.
void DealSolver::Impl::forgetHistory(State& s) const {
  for (uint64_t e = s.exposed & chainCards; e; e &= e - 1) {
    const SolverCard& c = cards[static_cast<size_t>(std::countr_zero(e))];
    if (!((s.special >> c.slot) & 1) && allows(c.desc, s.current)) return;
  }
  s.previous = CUT;
}

State DealSolver::Impl::opening() {
  State s{};
  s.previous = CUT;
  for (size_t i = 0; i < cards.size(); ++i) {
    const SolverCard& c = cards[i];
    if (c.kind == Kind::Ice || c.kind == Kind::DoubleIce) s.iceLive |= bit(static_cast<int>(i));
    if (c.kind == Kind::ArrowUp || c.kind == Kind::ArrowDown)
      s.special |= static_cast<uint64_t>(descs[c.desc].rank - 1) << c.slot;
  }
  // The opening flip turns every free card in key order, then the pile's top becomes current.
  Wave free;
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].cover == 0) free.push(static_cast<int>(i));
  settle(s, free);
  s.current = pile.back();
  s.drawn = 1;
  s.previous = CUT;
  return s;
}

bool DealSolver::Impl::outOfTime() {
  if (limits.maxStates && result.states >= limits.maxStates) return true;
  if (limits.seconds > 0 && (result.states & 1023) == 0 && std::chrono::steady_clock::now() > deadline) return true;
  return false;
}

SolverKey DealSolver::Impl::keyOf(const State& s) {
  return {s.removed, s.drawn | uint64_t{s.current} << 9 | uint64_t{s.previous} << 17 | s.special << TURN_BITS};
}

// Every move from here with the position it leads to: plays in key order,
// then chain breaks, the draw last. On the built levels and the golf deals
// this plain order searches fewer states than playing the cards that free
// the most first.
int DealSolver::Impl::expand(const State& s, Child* children) const {
  const uint8_t history = level >= FIRST_UNDO_LEVEL ? s.current : CUT;
  int count = 0;
  Wave breaks;
  for (uint64_t e = s.exposed; e; e &= e - 1) {
    const int i = std::countr_zero(e);
    const uint8_t d = descOf(s, i);
    if (!allows(d, s.current)) continue;
    const SolverCard& c = cards[static_cast<size_t>(i)];
    if (c.kind == Kind::Chain && !((s.special >> c.slot) & 1)) {
      if (s.previous != UNKNOWN) breaks.push(i);
      continue;
    }
    Child& child = children[count++];
    State& t = child.state;
    t = s;
    child.move = {SolverMove::Kind::Play, i};
    t.current = canon[d];
    t.previous = history;
    Wave freed;
    lift(t, i, freed);
    stepArrows(t);
    settle(t, freed);
  }
  for (int b = 0; b < breaks.count; ++b) {
    // A legal tap on a chained card breaks the chain; the current card falls back.
    const int i = breaks.cards[b];
    Child& child = children[count++];
    State& t = child.state;
    t = s;
    child.move = {SolverMove::Kind::Play, i};
    t.special |= uint64_t{1} << cards[static_cast<size_t>(i)].slot;
    if (s.previous == CUT) {
      // Nothing before it: the pile's top becomes current, or with no pile
      // left the thrown card stays current, as the table keeps it.
      if (s.drawn < pile.size()) {
        t.current = pile[pile.size() - 1 - s.drawn];
        t.drawn = static_cast<uint16_t>(s.drawn + 1);
      }
    } else {
      t.current = s.previous;
      t.previous = UNKNOWN;
    }
    stepArrows(t);
  }
  if (s.drawn < pile.size() && descs[s.current].code != CardSpecial::Wild) {
    Child& child = children[count++];
    State& t = child.state;
    t = s;
    t.current = pile[pile.size() - 1 - s.drawn];
    t.drawn = static_cast<uint16_t>(s.drawn + 1);
    t.previous = history;
    stepArrows(t);
    child.move = {SolverMove::Kind::Draw, -1};
  }
  return count;
}

// Searches on from a position already entered in the table. The children's
// table buckets are fetched together before the first of them is looked up.
bool DealSolver::Impl::search(const State& s) {
  ++result.states;
  if (outOfTime()) {
    stopped = true;
    return false;
  }
  Child children[SOLVER_MAX_CARDS + 1];
  const int count = expand(s, children);
  for (int c = 0; c < count; ++c) {
    if (children[c].state.removed == all) {
      path.push_back(children[c].move);
      result.moves = path;
      return true;
    }
    forgetHistory(children[c].state);
    children[c].key = keyOf(children[c].state);
    children[c].hash = SolverTranspositions::hash(children[c].key);
    seen.prefetch(children[c].hash);
  }
  for (int c = 0; c < count; ++c) {
    const Child& child = children[c];
    // A position already searched is skipped before the costlier matching test.
    if (!seen.insert(child.key, child.hash) || unmatched(child.state)) continue;
    path.push_back(child.move);
    if (search(child.state)) return true;
    path.pop_back();
    if (stopped) return false;
  }
  return false;
}

DealSolver::DealSolver() : impl_(std::make_unique<Impl>()) {}
DealSolver::~DealSolver() = default;

SolveResult DealSolver::solve(const MapData& fixedMap, int32_t level, const SolveLimits& limits) {
  Impl& m = *impl_;
  m.result = {};
  m.path.clear();
  m.stopped = false;
  m.limits = limits;
  m.deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(limits.seconds));
  m.result.error = m.load(fixedMap, level);
  if (!m.result.error.empty()) return m.result;
  // A hammer leaves the table only by striking, so the strikes the ice needs
  // must equal the hammers, or some card stays for good.
  int strikes = 0;
  for (const SolverCard& c : m.cards) strikes += c.kind == Kind::Ice ? 1 : c.kind == Kind::DoubleIce ? 2 : 0;
  if (strikes != std::popcount(m.hammers)) {
    m.result.verdict = SolveVerdict::Lost;
    return m.result;
  }
  m.seen.startSearch();
  const State start = m.opening();
  const SolverKey key = m.keyOf(start);
  const bool won =
      start.removed == m.all || (m.seen.insert(key, SolverTranspositions::hash(key)) && !m.unmatched(start) && m.search(start));
  m.result.verdict = won ? SolveVerdict::Won : m.stopped ? SolveVerdict::Unknown : SolveVerdict::Lost;
  return m.result;
}

const char* verdictName(SolveVerdict verdict) {
  switch (verdict) {
    case SolveVerdict::Won:
      return "won";
    case SolveVerdict::Lost:
      return "lost";
    default:
      return "unknown";
  }
}

std::string moveText(const SolverMove& move) {
  return move.kind == SolverMove::Kind::Draw ? "draw" : "play " + std::to_string(move.key);
}
