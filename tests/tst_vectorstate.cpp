// The upper halves of the vector registers are cleared where the program
// asks for it: directly, and each time the event loop wakes. What is checked
// is the processor's own record of the register state in use (XGETBV 1).
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include "support/vectorstate.h"

#if defined(__x86_64__)
#include <cpuid.h>
#define VEK_TEST_X86 1
#endif

namespace {

#ifdef VEK_TEST_X86
// Whether the processor reports which register states are in use.
bool reportsStateInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_AVX) || !(c & bit_OSXSAVE))
        return false;
    if (!__get_cpuid_count(0xd, 1, &a, &b, &c, &d))
        return false;
    return a & (1u << 2);
}

unsigned long long stateInUse()
{
    unsigned lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (qulonglong(hi) << 32) | lo;
}

// Bit 2: the upper halves of the 256-bit registers.
constexpr unsigned long long upperHalves = 1u << 2;

void dirtyUpper()
{
    asm volatile("vpcmpeqb %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}
#endif

} // namespace

class TestVectorState : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
#ifdef VEK_TEST_X86
        if (!reportsStateInUse())
            QSKIP("this processor does not report the register state in use");
#else
        QSKIP("only x86 processors have the upper register halves to clear");
#endif
    }

    void clearedWhenAsked()
    {
#ifdef VEK_TEST_X86
        dirtyUpper();
        QVERIFY(stateInUse() & upperHalves);
        VectorState::clearUpper();
        QCOMPARE(stateInUse() & upperHalves, 0ULL);
#endif
    }

    // Work started by an event finds them cleared, whatever ran before.
    void clearedWhenTheEventLoopWakes()
    {
#ifdef VEK_TEST_X86
        VectorState::clearOnEveryWake();
        unsigned long long seen = ~0ULL;
        QTimer::singleShot(0, [&seen] { seen = stateInUse() & upperHalves; });
        dirtyUpper();
        QVERIFY(stateInUse() & upperHalves);
        QTRY_COMPARE(seen, 0ULL);
#endif
    }
};

QTEST_GUILESS_MAIN(TestVectorState)
#include "tst_vectorstate.moc"
