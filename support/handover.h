#ifndef HANDOVER_H
#define HANDOVER_H

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

// Hands items from one thread to another, at most a few of them waiting:
// put() waits while that many wait, take() while none does. The giver ends
// with close(); the taker may give up first with stop(), after which put()
// answers false and the items still waiting are dropped.
template <typename T>
class HandOver
{
public:
    explicit HandOver(std::size_t ahead)
        : ahead(ahead)
    {
    }

    // False once the taker has stopped.
    bool put(T &&item)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return items.size() < ahead || stopped; });
        if (stopped)
            return false;
        items.push_back(std::move(item));
        changed.notify_all();
        return true;
    }

    // No further items come.
    void close()
    {
        std::lock_guard<std::mutex> lock(mutex);
        closed = true;
        changed.notify_all();
    }

    // The next item; false once the giver has closed and every item was
    // taken, or once the taker has stopped.
    bool take(T *item)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !items.empty() || closed || stopped; });
        if (items.empty() || stopped)
            return false;
        *item = std::move(items.front());
        items.pop_front();
        changed.notify_all();
        return true;
    }

    // The taker takes no more.
    void stop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
        items.clear();
        changed.notify_all();
    }

private:
    const std::size_t ahead;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<T> items;
    bool closed = false;
    bool stopped = false;
};

#endif
