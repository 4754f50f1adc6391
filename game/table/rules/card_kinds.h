#pragma once
// Card encodings shared by the level file, the deal and the play rules:
// suits, ranks, card numbers 0..51, the card group and every special kind code.
#include <cstdint>
#include <string>

// Suits as the level files write them. Red suits are 1 and 3.
struct CardColor {
  enum : int32_t { Diamond = 1, Club = 2, Heart = 3, Spade = 4 };
};

// Where a card lives: on the tableau, or in the draw pile / current spot.
struct CardGroup {
  enum : int32_t { Game = 0, Draw = 1 };
};

// The declared special kinds; the other codes the files use are in CardCode.
struct CardSpecial {
  enum : int32_t {
    Normal = 0,
    Wild = 1,
    Give = 2,
    Coin = 3,
    Red = 4,
    Black = 5,
    Cane = 6,
    Red_Wild = 7,
    Black_Wild = 8,
    Plus = 400,
  };
};

// Codes without a declared CardSpecial name.
namespace CardCode {
constexpr int32_t Ice = 9;
constexpr int32_t Hammer = 10;
constexpr int32_t ArrowUp = 11;
constexpr int32_t ArrowDown = 12;
constexpr int32_t ChainFile = 62;  // a chained card as some files write it; stored as 6
constexpr int32_t DoubleIce = 92;
constexpr int32_t PlusFirst = 401;
constexpr int32_t PlusLast = 406;
}  // namespace CardCode

// Draw-list values that are not card numbers + 1.
namespace DrawValue {
constexpr int32_t Wild = 100;
constexpr int32_t RedWild = 101;
constexpr int32_t BlackWild = 102;
}  // namespace DrawValue

constexpr int32_t CARD_COUNT = 52;
constexpr int32_t RANK_ACE = 1;
constexpr int32_t RANK_KING = 13;

// The historical red test: suits 1 and 3 have bit 1 clear.
constexpr bool isRedSuit(int32_t suit) { return (suit | 2) == 3; }
constexpr bool isBlackSuit(int32_t suit) { return !isRedSuit(suit); }

constexpr int32_t suitOfNumber(int32_t n) { return n / 13 + 1; }
constexpr int32_t rankOfNumber(int32_t n) { return n % 13 + 1; }
constexpr int32_t cardNumber(int32_t suit, int32_t rank) { return (suit - 1) * 13 + (rank - 1); }

// K and A are neighbours: ranks wrap wherever they are stepped.
constexpr bool ranksAdjacent(int32_t r, int32_t q) {
  const int32_t d = r > q ? r - q : q - r;
  return d == 1 || d == 12;
}
constexpr int32_t rankAbove(int32_t r) { return r >= RANK_KING ? RANK_ACE : r + 1; }
constexpr int32_t rankBelow(int32_t r) { return r <= RANK_ACE ? RANK_KING : r - 1; }

constexpr bool isPlusCode(int32_t code) { return code > CardSpecial::Plus; }
constexpr bool isArrowCode(int32_t code) { return code == CardCode::ArrowUp || code == CardCode::ArrowDown; }
constexpr bool isIceCode(int32_t code) { return code == CardCode::Ice || code == CardCode::DoubleIce; }
// A special code a level file may use (0 included).
bool isKnownSpecialCode(int32_t code);

// "card/fang_7" and friends; empty for a suit outside 1..4.
std::string suitFaceName(int32_t suit, int32_t rank);
// The face a card of this kind, suit and rank shows when it is face up
// ("card/wild", "card/red_9", "card/plus_3", a suit face...); empty when none.
std::string faceSpriteOf(int32_t code, int32_t suit, int32_t rank);
// Kinds whose face shows from the moment the card is made, even face down.
bool showsFaceAtOnce(int32_t code);
