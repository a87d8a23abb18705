// The battle's two sources of chance.
#include "battle/battle_rolls.h"

#include "host/host.h"
#include "platform/util/random.h"

namespace {

// Serves each battle draw from a queue while it holds values, then from the clock or Game_Rand.
// The two queues are independent, and filling one replaces what was left in it and starts again at
// its first value.
struct RollQueue {
    int values[ROLL_QUEUE];
    int count;
    int next;
};

RollQueue g_clock_queue;
RollQueue g_rand_queue;

void Fill(RollQueue& queue, const int* values, int count) {
    if (count > ROLL_QUEUE) count = ROLL_QUEUE;
    if (count < 0) count = 0;
    for (int i = 0; i < count; ++i) queue.values[i] = values[i];
    queue.count = count;
    queue.next = 0;
}

bool Take(RollQueue& queue, int* value) {
    if (queue.next >= queue.count) return false;
    *value = queue.values[queue.next++];
    return true;
}

}  // namespace

int Roll_Clock(int n) {
    if (n <= 0) return 0;
    int queued;
    // The second modulo brings negative values into range: -1 with n = 4 gives -1 + 4 = 3.
    if (Take(g_clock_queue, &queued)) return ((queued % n) + n) % n;
    return static_cast<int>(host::ticks_ms() % static_cast<uint32_t>(n));
}

int Roll_Rand() {
    int queued;
    // Returned as queued, with no limit to GAME_RAND_MAX.
    if (Take(g_rand_queue, &queued)) return queued;
    return Game_Rand();
}

void Queue_Clock_Rolls(const int* values, int count) { Fill(g_clock_queue, values, count); }

void Queue_Rand_Rolls(const int* values, int count) { Fill(g_rand_queue, values, count); }

void Clear_Roll_Queues() {
    g_clock_queue = {};
    g_rand_queue = {};
}
