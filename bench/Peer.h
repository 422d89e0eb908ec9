#pragma once

/// Plays the client for the benchmark, in a process of its own, until that is killed. Besides the status of call 7 and
/// the friends it knows these commands, which it does not confirm:
///
///   BENCH FRIENDS n   there are now n friends
///   BENCH LATE 1      answer after returning from a command's message; with 0, inside it
///   BENCH BURST n     send n lines about the status of a hundred calls
void PlayPeer();
