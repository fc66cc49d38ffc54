#pragma once

#include "common/printing/dataworker.h"
#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/printing/printoutput.h"

#include <memory>
#include <vector>

class SvgDoc;

// Generates one page of a document into its outputs. Until the page
// generation is in place it produces no data and finishes at its first step.
class PageWorker : public DataWorker
{
public:
    PageWorker(std::shared_ptr<SvgDoc> doc, std::vector<std::shared_ptr<PrintOutput>> outputs,
               PrintJobSettings settings, PrintMachineInfo machine, int processIndex, int pageNumber,
               bool flag);

    bool process() override;

private:
    std::shared_ptr<SvgDoc> m_doc;
    std::vector<std::shared_ptr<PrintOutput>> m_outputs;
    PrintJobSettings m_settings;
    PrintMachineInfo m_machine;
    int m_processIndex;
    int m_pageNumber;
};
