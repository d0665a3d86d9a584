// The test that byte code from a file must pass, so that whatever reads it afterwards can trust it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/formula/address.h"

namespace zp {

// Whether code may hold the address, whose relative parts are offsets. This bounds the loops over its cells.
bool IsWithinReach(const tCellAddress& address);

// True for whole, known instructions that give every operation the kinds of argument it takes and leave one
// number, followed at most by a repeat clause and a comment.
bool IsSoundCode(std::span<const std::uint8_t> code);

}  // namespace zp
