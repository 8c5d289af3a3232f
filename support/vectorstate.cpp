/*
 * Clears the upper halves of the vector registers on x86 processors that report AVX, either once
 * on request or each time a thread's event loop wakes. On other processors both calls do nothing.
 */
#include "vectorstate.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VEK_X86 1
#endif

namespace VectorState {

#ifdef VEK_X86
namespace {

__attribute__((target("avx"))) void zeroUpper()
{
    _mm256_zeroupper();
}

bool hasAvx()
{
    // The processor is asked only once; the static keeps the answer.
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

} // namespace
#endif

void clearUpper()
{
#ifdef VEK_X86
    if (hasAvx())
        zeroUpper();
#endif
}

void clearOnEveryWake()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher)
        return;
    // The direct connection runs the clear in the dispatcher's own thread as soon as it wakes. A
    // thread with no dispatcher gets no hook.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, &clearUpper, Qt::DirectConnection);
}

} // namespace VectorState
