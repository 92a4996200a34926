#pragma once
// Process-wide allocator settings for a game that decodes and frees many large pictures.

namespace plat {

// Blocks of a megabyte or more (decoded pictures, captures, their copies) are mapped on their
// own and go back to the system when freed. The C library otherwise raises that limit after the
// first large block is freed and serves later pictures from a heap that never shrinks. Safe to
// call more than once; does nothing where the C library has no such setting.
void ReturnLargeBlocksToTheSystem();

}  // namespace plat
