// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A 13-byte field whose size the other unit sees only at the link.
char plantedField[13];
