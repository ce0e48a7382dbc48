#pragma once

#include "sample_host/app/HostWindow.h"

#include <string>
#include <vector>

namespace test
{

// The texts of the labels in one instance's view.
inline std::vector<std::string> ShownLabels(host::HostWindow& window, int instance = 0)
{
    std::vector<std::string> texts;
    for (const host::Label& label :
         window.GetRun().GetFacade().GetLabelStore().GetLabels(window.GetView(instance).GetName()))
    {
        if (label.visible)
            texts.push_back(label.data.text.ToUtf8());
    }
    return texts;
}

} // namespace test
