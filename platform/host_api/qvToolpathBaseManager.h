#pragma once

namespace tpgraphic
{

class qvToolpathGraphicIniParams
{
public:
    // With legacy numbering, operations are coloured by their number in the NC program and not by their position.
    bool GetOperationNumberLegacyMode() const { return m_legacyNumbering; }
    void SetOperationNumberLegacyMode(bool legacy) { m_legacyNumbering = legacy; }

private:
    bool m_legacyNumbering = false;
};

class qvToolpathBaseManager
{
public:
    // The settings for drawing the toolpath.
    const qvToolpathGraphicIniParams& GetGraphicIniParams() const { return m_params; }
    qvToolpathGraphicIniParams& GetGraphicIniParams() { return m_params; }

private:
    qvToolpathGraphicIniParams m_params;
};

} // namespace tpgraphic
