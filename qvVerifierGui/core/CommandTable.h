// The texts and images of the plug-in's commands, as the host asks for them. None of these lookups fails.
#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/qvIKeltGuiService.h"

// The text number of a command that has no texts.
inline constexpr int kNoCommandText = -1;

// Numbers in kCommandsSection and kToolTipsSection.
int CommandCaptionId(int commandId);
int CommandToolTipId(int commandId);

// Empty for a command that has no texts.
misc::qvstring CommandCaption(UINT commandId);
misc::qvstring CommandToolTip(UINT commandId);

// All kNoImage for a command that has no images; the normal ones for a command that has no alternative ones.
void CommandImageIds(UINT commandId, bool alternative, qvKeltImageIds& ids);

// The items of the context menus, by position; empty past the last.
misc::qvstring ColorListMenuText(UINT itemIndex);
misc::qvstring PointListMenuText(UINT itemIndex);
misc::qvstring DistanceListMenuText(UINT itemIndex);
misc::qvstring PartListMenuText(UINT itemIndex);

// For qvIKeltToolbar::SetButtonImage: the two buttons that ask to be pressed, each at rest and when asking.
inline int RefreshImageSet = 0;
inline int RefreshNeededImageSet = 0;
inline int ChunkImageSet = 0;
inline int ChunkAltImageSet = 0;

// Gives the four above their values.
void RegisterImageSets(qvIKeltGuiService& guiService);
