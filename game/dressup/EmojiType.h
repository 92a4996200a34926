/*
 * Selects which of the three mood sticker lists a burst draws from.
 */
#pragma once

namespace modique {

enum class EmojiType { Happy = 0, Sad = 1, Angry = 2 };

}  // namespace modique
