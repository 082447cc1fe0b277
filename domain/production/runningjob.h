#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The job the report screen shows, as the text of its fields: what the ending, the stops,
// the lot selection and the quality sheets need of it, handed over as one value instead of
// being read label by label. Made by frm_S_dayReport::job().
struct RunningJob {
    QString seq{};             // lblseq: the order line
    QString opSeqSub{};        // lblOp_seq_sub: the run
    QString wcCode{};          // lblWC_code
    QString wcName{};          // lblWC_name
    QString processCode{};     // lblProcess_code
    QString equipmentCode{};   // lblEquipment_code
    QString productCode{};     // lblProduct_code
    QString productGubun{};    // lblProduct_Gubun
    QString productTypeCode{}; // lblProduct_type_code
    QString pumbun{};          // lblPumbun
    QString carCode{};         // lblCar_code
    QString carName{};         // lblCar_name
    QString productName{};     // lblProduct_name
    QString standard{};        // lblStandard
    QString employeeNo{};      // lblemployee_no
    QString employeeName{};    // lblEmployee_name
    QString crewSize{};        // lblJakupsu
    QString orderNumber{};     // lbl_jakupjisi_num
    QString workDate{};        // lblJakupdate
    QString juya{};            // lbl_juya
    QString startDate{};       // lblStDate
    QString startTime{};       // lblStTime
    QString endTime{};         // lblEdTime
    QString minutes{};         // lblMin
    QString orderQty{};        // lblJisi_Cnt
    QString productionQty{};   // lblJakup_Cnt
    QString goodQty{};         // lblOk_Cnt
    QString badQty{};          // lblBad_Cnt
    QString goodQty2{};        // lblOk_Cnt2: good pieces already recorded
    QString badQty2{};         // lblBad_Cnt2: defects already recorded
    QString mouldNo{};         // lblMold_No
    QString mouldCheck{};      // lblMold_chk
    QString mouldCount{};      // lblMold_cnt
    QString lotNo{};           // lblLotno
    QString progress{};        // lblProgress
    QString lineGoodQty{};     // lbl_okcnt2: good pieces of the whole order line
    QString lineBadQty{};      // lbl_badcnt2: defects of the whole order line
    QString machine{};         // lvEquipment_code: the machine whose button is chosen
    QString date{};            // lblDate: the terminal's day
    QString time{};            // lblTime
    bool autoInput{};          // automatic input (the refresh timer running)
    // The material grid "투입 LOT 선택", row by row: the row mark and every cell's value.
    QList<QStringList> lotRows{};
};
