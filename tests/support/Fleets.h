// Fleets written straight into a board, and games set up in the middle of play, for tests that
// start past the clicks of placement.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Board.h"
#include "ui/flow/Game.h"

namespace kw::test {

struct ShipAt {
  int type;
  int c1, r1, c2, r2;  // top or left end first
};
using Fleet = std::array<ShipAt, 5>;
using Cell = std::pair<int, int>;  // (column, row)

// Both in fleet order; ships touch in places, as they may.
inline constexpr Fleet kFleetA = {{{kAircraftCarrier, 0, 0, 4, 0},
                                   {kKeelwar, 0, 2, 0, 5},
                                   {kCarrier, 2, 2, 4, 2},
                                   {kSubmarine, 9, 5, 9, 7},
                                   {kDestroyer, 6, 9, 7, 9}}};
inline constexpr Fleet kFleetB = {{{kAircraftCarrier, 5, 1, 5, 5},
                                   {kKeelwar, 1, 8, 4, 8},
                                   {kCarrier, 7, 3, 9, 3},
                                   {kSubmarine, 0, 0, 0, 2},
                                   {kDestroyer, 8, 8, 8, 9}}};

// Writes the ship's cells without touching the placing flags or the buttons.
inline void PutShip(Game& game, int player, const ShipAt& ship) {
  game.match().Place(player, static_cast<std::uint8_t>(ship.type), {ship.c1, ship.r1},
                     {ship.c2, ship.r2});
}

inline void PutFleet(Game& game, int player, const Fleet& fleet) {
  for (const ShipAt& ship : fleet) PutShip(game, player, ship);
}

inline std::vector<Cell> CellsOf(const ShipAt& ship) {
  std::vector<Cell> cells;
  for (int c = ship.c1; c <= ship.c2; ++c)
    for (int r = ship.r1; r <= ship.r2; ++r) cells.emplace_back(c, r);
  return cells;
}

inline std::set<Cell> CellsWithState(const Game& game, int player, std::uint8_t state) {
  std::set<Cell> cells;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (game.match().cell(player, c, r).State == state) cells.emplace(c, r);
  return cells;
}

// What is wrong with a board's fleet, or "" when every ship is on it once, straight, inside the
// grid, with the cells its ends name and nothing else.
inline std::string FleetFault(const Game& game, int player) {
  int cellsOf[6] = {};
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      const TCell& cell = game.match().cell(player, c, r);
      if (cell.ShipType == kNoShip) {
        if (cell.StartCol != -1 || cell.EndCol != -1) return "coordinates on an empty cell";
        continue;
      }
      if (!ValidShipType(cell.ShipType)) return "unknown ship type";
      ++cellsOf[cell.ShipType];
      if (!OnGrid(cell.StartCol, cell.StartRow) || !OnGrid(cell.EndCol, cell.EndRow))
        return "an end off the grid";
      const bool straight = cell.StartCol == cell.EndCol || cell.StartRow == cell.EndRow;
      if (!straight || cell.StartCol > cell.EndCol || cell.StartRow > cell.EndRow)
        return "ends out of order";
      if (c < cell.StartCol || c > cell.EndCol || r < cell.StartRow || r > cell.EndRow)
        return "cell outside its own ship";
      const TCell& start = game.match().cell(player, cell.StartCol, cell.StartRow);
      if (start.ShipType != cell.ShipType || start.EndCol != cell.EndCol ||
          start.EndRow != cell.EndRow)
        return "cells of one ship disagree";
    }
  for (int type = 1; type <= 5; ++type)
    if (cellsOf[type] != ShipSpan(type) + 1)
      return "ship " + std::to_string(type) + " has " + std::to_string(cellsOf[type]) + " cells";
  return "";
}

// A reset game of the given kind, both fleets on their boards, in play with player 1 to shoot.
inline void StartPlaying(Game& game, GameKind gameType, std::string first = "Anna",
                         std::string second = "Carl") {
  game.ResetGame();
  Match& match = game.match();
  match.SetKind(gameType);
  match.SetName(1, std::move(first));
  match.SetName(2, gameType == GameKind::SinglePlayer ? "Battle Bob" : std::move(second));
  PutFleet(game, 1, kFleetA);
  PutFleet(game, 2, kFleetB);
  match.BeginShooting();
}

// The point in the middle of a cell, in grid client coordinates.
inline int CellX(int column) { return column * 24 + 11; }
inline int CellY(int row) { return row * 24 + 11; }

}  // namespace kw::test
