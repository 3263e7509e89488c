/*
 * Feeds small XML elements to the kernel object classes and checks what their members hold
 * afterwards. Most tests go through ReadObject, which parses the text, default-constructs an
 * object, calls Read on the root element and returns the result; TaskWith narrows that to a task
 * with a single child element. The later tests work on the objects directly: repeated Read,
 * copying, assignment, Reset, CopyBase, Write and IsUserObject. The last one pins the numeric kind
 * codes.
 */
#include "WemelTestUtil.h"

#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/kernel/VRTTask.h"

#include <gtest/gtest.h>

namespace {

using namespace Kernel::Tersa;
using modeltest::Doc;

// EXPECT_TRUE is used here because the fatal ASSERT_TRUE needs a function returning void. A failed
// Read is therefore reported, but the object is still returned and compared. The document is gone
// after the return, so the checks rely on the object alone.
template <typename T>
T ReadObject(const std::string& xml)
{
    const Doc doc(xml);
    T object;
    EXPECT_TRUE(object.Read(doc.Root()));
    return object;
}

// A task read from one child element.
CVRTTask TaskWith(const std::string& key, const std::string& value)
{
    // The value is pasted in without XML escaping, so a case must not contain characters such as <
    // or &.
    return ReadObject<CVRTTask>("<Task><" + key + ">" + value + "</" + key + "></Task>");
}

TEST(KernelObjects, EmptyElementGivesDefaults)
{
    const CVRTTask task = ReadObject<CVRTTask>("<Task/>");
    EXPECT_TRUE(task.stateFlag1);
    EXPECT_TRUE(task.stateFlag2);
    EXPECT_FALSE(task.externaluse);
    EXPECT_EQ(task.name, "");
    EXPECT_EQ(task.objname, "");
    EXPECT_EQ(task.id, "ID_TASK");
    EXPECT_EQ(task.task, "Task");
    EXPECT_EQ(task.itskpri, 1);
    EXPECT_EQ(task.exinf, "");
    EXPECT_EQ(task.atrBit0, 0);
    // The one attribute default here that is not zero: bits 1 and 2 are kept in place, so 2 means
    // that bit 1 is set.
    EXPECT_EQ(task.atrBits12, 2);
    EXPECT_EQ(task.userAtr, 0);
    EXPECT_EQ(task.stackSize, 256);
    EXPECT_EQ(task.sstkId, "");
    EXPECT_FALSE(task.useSstk);
    EXPECT_FALSE(task.usePriv);
    EXPECT_EQ(task.privSec, "PRIVSEC_TASK");

    const CVRTSemaphore sem = ReadObject<CVRTSemaphore>("<Semaphore/>");
    EXPECT_EQ(sem.id, "ID_SEM");
    EXPECT_EQ(sem.isemcnt, 0);
    EXPECT_EQ(sem.maxsem, 255);
    EXPECT_EQ(sem.sematr, 0);

    const CVRTEventFlag flag = ReadObject<CVRTEventFlag>("<EventFlag/>");
    EXPECT_EQ(flag.id, "ID_FLG");
    EXPECT_EQ(flag.flgatr, 0);
    EXPECT_EQ(flag.iflgptn, 0u);

    const CVRTMailbox mbx = ReadObject<CVRTMailbox>("<Mailbox/>");
    EXPECT_EQ(mbx.id, "ID_MBX");
    EXPECT_EQ(mbx.mbxatr, 0);
    EXPECT_EQ(mbx.reserved1, 0);
    EXPECT_EQ(mbx.reserved2, 0);

    const CVRTIsr isr = ReadObject<CVRTIsr>("<Isr/>");
    EXPECT_EQ(isr.isr, "isr_func");
    EXPECT_EQ(isr.isratr, 0);
    EXPECT_EQ(isr.userAtr, 0);
    EXPECT_EQ(isr.exinf, "");
    EXPECT_EQ(isr.intno, 16);

    const CVRTNonKnlIsr nk = ReadObject<CVRTNonKnlIsr>("<NonKnlIsr/>");
    EXPECT_EQ(nk.nkisr, "nkisr_func");
    EXPECT_EQ(nk.nkisratr, 0);
    EXPECT_EQ(nk.exinf, "");
    EXPECT_EQ(nk.intno, 16);
}

TEST(KernelObjects, TaskValueRules)
{
    // Each row gives one child element and all five members, so a value that spills into another
    // member shows too. The attribute is split by masks: 7 gives 7 & 1 = 1 and 7 & 6 = 6, 9 gives
    // 1 and 0, and -1 has every bit set and gives 1 and 6. Text that is not decimal, such as
    // "0x10" or "1k", leaves the defaults 2, 1 and 256. The flag takes just "true" or "1" after
    // trimming, and keys are matched with regard to case.
    struct Case {
        const char* key;
        const char* value;
        int atrBit0, atrBits12, itskpri, stackSize;
        bool useSstk;
    } const cases[] = {
        {"CFG_TSKATR", "7", 1, 6, 1, 256, false},
        {"CFG_TSKATR", "9", 1, 0, 1, 256, false},
        {"CFG_TSKATR", "abc", 0, 2, 1, 256, false},
        {"CFG_TSKATR", "0x7", 0, 2, 1, 256, false},
        {"CFG_TSKATR", "-1", 1, 6, 1, 256, false},
        {"CFG_ITSKPRI", "0x10", 0, 2, 1, 256, false},
        {"CFG_ITSKPRI", " 5 ", 0, 2, 5, 256, false},
        {"CFG_ITSKPRI", "", 0, 2, 1, 256, false},
        {"CFG_ITSKPRI", "-3", 0, 2, -3, 256, false},
        {"CFG_STKSZ", "1024", 0, 2, 1, 1024, false},
        {"CFG_STKSZ", "1k", 0, 2, 1, 256, false},
        {"CFG_USESSTK", "true", 0, 2, 1, 256, true},
        {"CFG_USESSTK", " 1 ", 0, 2, 1, 256, true},
        {"CFG_USESSTK", "TRUE", 0, 2, 1, 256, false},
        {"CFG_USESSTK", "2", 0, 2, 1, 256, false},
        {"CFG_USESSTK", "01", 0, 2, 1, 256, false},
        {"CFG_USESSTK", "+1", 0, 2, 1, 256, false},
        {"cfg_usesstk", "1", 0, 2, 1, 256, false},
    };
    for (const Case& c : cases) {
        const CVRTTask task = TaskWith(c.key, c.value);
        // Names the row in a failure message, since all rows share the same five checks.
        const std::string label = std::string(c.key) + "=" + c.value;
        EXPECT_EQ(task.atrBit0, c.atrBit0) << label;
        EXPECT_EQ(task.atrBits12, c.atrBits12) << label;
        EXPECT_EQ(task.itskpri, c.itskpri) << label;
        EXPECT_EQ(task.stackSize, c.stackSize) << label;
        EXPECT_EQ(task.useSstk, c.useSstk) << label;
    }
}

TEST(KernelObjects, TaskReadsEveryKeyAndTheLastOfTwo)
{
    // The name, externaluse, objname and CFG_TSKID come from attributes, the other values from
    // child elements. Two keys occur twice to show that the later one wins, and the unknown
    // element must not make Read fail.
    const CVRTTask task = ReadObject<CVRTTask>(
        "<Task name=\"EthTask\" externaluse=\"true\" objname=\"obj\" CFG_TSKID=\"ID_ETH\">"
        "<CFG_TASK>eth_task</CFG_TASK><CFG_ITSKPRI>4</CFG_ITSKPRI><CFG_ITSKPRI>6</CFG_ITSKPRI>"
        "<CFG_TSKEXINF>0</CFG_TSKEXINF><CFG_TSKATR_USR>3</CFG_TSKATR_USR>"
        "<CFG_SSTKID>SSTK</CFG_SSTKID><CFG_TSK_USEPRIV>1</CFG_TSK_USEPRIV>"
        "<CFG_TSK_PRIVSEC>SEC</CFG_TSK_PRIVSEC><CFG_TASK/><Unknown>1</Unknown></Task>");
    EXPECT_EQ(task.name, "EthTask");
    EXPECT_TRUE(task.externaluse);
    EXPECT_EQ(task.objname, "obj");
    EXPECT_EQ(task.id, "ID_ETH");
    EXPECT_EQ(task.task, ""); // the later, empty CFG_TASK counts
    EXPECT_EQ(task.itskpri, 6);
    // This member is text, so "0" is kept as written and not turned into a number.
    EXPECT_EQ(task.exinf, "0");
    EXPECT_EQ(task.userAtr, 3);
    EXPECT_EQ(task.sstkId, "SSTK");
    EXPECT_TRUE(task.usePriv);
    EXPECT_EQ(task.privSec, "SEC");
}

TEST(KernelObjects, MasksPatternsAndExternalUse)
{
    // Bits outside the mask are dropped instead of the value being refused: 15 & 7 = 7 here, and 7
    // & 3 = 3 for the mailbox.
    EXPECT_EQ(ReadObject<CVRTEventFlag>("<E><CFG_FLGATR>15</CFG_FLGATR></E>").flgatr, 7);
    EXPECT_EQ(ReadObject<CVRTMailbox>("<E><CFG_MBXATR>7</CFG_MBXATR></E>").mbxatr, 3);
    EXPECT_EQ(ReadObject<CVRTSemaphore>("<E CFG_SEMID=\"\"><CFG_ISEMCNT>2</CFG_ISEMCNT>"
                                        "<CFG_MAXSEM>x</CFG_MAXSEM></E>").maxsem, 255);
    // An attribute that is present but empty replaces the default "ID_SEM"; an empty number, by
    // contrast, falls back to its default.
    EXPECT_EQ(ReadObject<CVRTSemaphore>("<E CFG_SEMID=\"\"/>").id, "");

    // Hexadecimal needs a lower-case 0x and valid digits to the end, so "0x1G" gives 0. Decimal
    // reading stops at the first other character, so "12abc" gives 12, and a leading zero does not
    // mean octal: "010" is 10, not 8.
    struct Pattern {
        const char* text;
        std::uint32_t value;
    } const patterns[] = {
        {"0x10", 16}, {"0X10", 0}, {"010", 10}, {"0x1G", 0}, {"12abc", 12},
        {"0xFFFFFFFF", 0xFFFFFFFFu}, {"", 0}, {"abc", 0}, {"-1", 0},
    };
    for (const Pattern& p : patterns) {
        const CVRTEventFlag flag =
            ReadObject<CVRTEventFlag>(std::string("<E><CFG_IFLGPTN>") + p.text + "</CFG_IFLGPTN></E>");
        EXPECT_EQ(flag.iflgptn, p.value) << p.text;
    }

    // Surrounding white space, tabs and line ends included, is trimmed before the comparison with
    // "true" and "1". Case matters, and "01" is not taken as a number.
    struct Use {
        const char* text;
        bool value;
    } const uses[] = {{"TRUE", false}, {"1", true}, {"true", true}, {" true ", true},
                      {"0", false},    {"yes", false}, {"", false}, {"01", false}, {"\t1\n", true}};
    for (const Use& u : uses) {
        const CVRTIsr isr = ReadObject<CVRTIsr>(std::string("<Isr externaluse=\"") + u.text + "\"/>");
        EXPECT_EQ(isr.externaluse, u.value) << u.text;
    }

    const CVRTNonKnlIsr nk = ReadObject<CVRTNonKnlIsr>(
        "<NonKnlIsr name=\"TIM2\"><CFG_NKISR>tim2_isr</CFG_NKISR><CFG_NKISRATR>1</CFG_NKISRATR>"
        "<CFG_NKISREXINF>e</CFG_NKISREXINF><CFG_NKISRINTNO>0x20</CFG_NKISRINTNO></NonKnlIsr>");
    EXPECT_EQ(nk.name, "TIM2");
    EXPECT_EQ(nk.nkisr, "tim2_isr");
    EXPECT_EQ(nk.nkisratr, 1);
    EXPECT_EQ(nk.exinf, "e");
    // The interrupt number is read as decimal only. "0x20" is therefore unreadable and gives the
    // default 16, not 32, unlike the event flag pattern above.
    EXPECT_EQ(nk.intno, 16);
}

TEST(KernelObjects, UnreadableValueTakesTheResetDefaultOnARepeatedRead)
{
    const Doc first("<Isr><CFG_ISRINTNO>40</CFG_ISRINTNO><CFG_ISR>a</CFG_ISR></Isr>");
    const Doc second("<Isr><CFG_ISRINTNO>x</CFG_ISRINTNO></Isr>");
    CVRTIsr isr;
    isr.Read(first.Root());
    // The first read set 40. The unreadable "x" must bring back 16, not leave the 40 in place.
    isr.Read(second.Root());
    EXPECT_EQ(isr.intno, 16);
    EXPECT_EQ(isr.isr, "a"); // a key that does not occur leaves the member
}

TEST(KernelObjects, CopiesCarryStateAndExternalUse)
{
    CVRTMailbox mbx = ReadObject<CVRTMailbox>("<Mailbox name=\"m\" CFG_MBXID=\"ID_M\"/>");
    mbx.externaluse = true;
    mbx.stateFlag2 = false;
    // The two reserved members get different values so that a copy which swaps them or misses one
    // is noticed.
    mbx.reserved1 = 5;
    mbx.reserved2 = 6;
    const CVRTMailbox copy(mbx);
    EXPECT_TRUE(copy.externaluse);
    EXPECT_FALSE(copy.stateFlag2);
    EXPECT_EQ(copy.name, "m");
    EXPECT_EQ(copy.id, "ID_M");
    EXPECT_EQ(copy.reserved1, 5);
    EXPECT_EQ(copy.reserved2, 6);

    CVRTTask a = TaskWith("CFG_TSKATR", "7");
    a.externaluse = true;
    CVRTTask b;
    // Assigns over an object that already holds defaults, so atrBits12 has to go from 2 to 6.
    b = a;
    EXPECT_TRUE(b.externaluse);
    EXPECT_EQ(b.atrBits12, 6);
    // Self-assignment must leave the values standing, so an operator that clears its target before
    // copying would fail here.
    b = b;
    EXPECT_EQ(b.atrBits12, 6);
    b.Reset();
    EXPECT_FALSE(b.externaluse);
    EXPECT_EQ(b.atrBits12, 2);

    CVRTSemaphore sem;
    // The source is a task and the target a semaphore: the shared base state is taken over, while
    // the semaphore's own id keeps its default.
    sem.CopyBase(a);
    EXPECT_TRUE(sem.externaluse);
    EXPECT_EQ(sem.id, "ID_SEM");
}

TEST(KernelObjects, WriteAndIsUserObject)
{
    CVRTIsr isr;
    isr.name = "n";
    isr.objname = "o";
    boost::property_tree::ptree node;
    isr.Write(node);
    EXPECT_EQ(node.get<std::string>("<xmlattr>.name"), "n");
    EXPECT_EQ(node.get<std::string>("<xmlattr>.externaluse"), "false");
    EXPECT_EQ(node.get<std::string>("<xmlattr>.objname"), "o");
    isr.externaluse = true;
    // Writes into the node that was already filled, so the second call has to replace the "false"
    // of the first.
    isr.Write(node);
    EXPECT_EQ(node.get<std::string>("<xmlattr>.externaluse"), "true");

    // ParseXml answers the whole document, so front().second is the content of its root element.
    // An object counts as the user's unless one of the use keys holds a number other than zero:
    // "0" and the unreadable "x" do not count, while "1" and the padded " 2 " do.
    EXPECT_TRUE(isr.IsUserObject(modeltest::ParseXml("<x/>").front().second));
    EXPECT_TRUE(isr.IsUserObject(
        modeltest::ParseXml("<x><net_use>0</net_use><devuse>x</devuse></x>").front().second));
    EXPECT_FALSE(isr.IsUserObject(modeltest::ParseXml("<x><devuse>1</devuse></x>").front().second));
    EXPECT_FALSE(isr.IsUserObject(modeltest::ParseXml("<x><system_use> 2 </system_use></x>").front().second));
}

TEST(KernelObjects, KindCodes)
{
    // The codes have gaps, so they are pinned one by one; a constant inserted without an explicit
    // value could shift those after it.
    EXPECT_EQ(KernelObjTask, 0);
    EXPECT_EQ(KernelObjSemaphore, 1);
    EXPECT_EQ(KernelObjEventFlag, 2);
    EXPECT_EQ(KernelObjMailbox, 4);
    EXPECT_EQ(KernelObjIsr, 14);
    EXPECT_EQ(KernelObjNonKnlIsr, 15);
}

} // namespace
