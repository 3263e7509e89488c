<?xml version="1.0" encoding="utf-8"?>
<!-- Shows the CPU part of an Orv project file (English) as an HTML page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8" indent="yes"/>

  <xsl:template match="/OrvProject">
    <html>
      <head>
        <meta charset="utf-8"/>
        <title>CPU settings (LPC18xx)</title>
        <style>
          body { font-family: sans-serif; }
          table { border-collapse: collapse; margin-bottom: 1em; }
          th, td { border: 1px solid #999; padding: 2px 6px; text-align: left; }
          th { background: #ddd; }
        </style>
      </head>
      <body>
        <h1>CPU settings (LPC18xx)</h1>
        <xsl:apply-templates select="CPU[last()]"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="CPU">
    <p>Chip: <xsl:value-of select="chip/@vendor"/>&#160;<xsl:value-of select="chip/@name"/>
      (<xsl:value-of select="chip/@target"/>)</p>
    <h2>Core</h2>
    <xsl:call-template name="values"><xsl:with-param name="node" select="Core"/></xsl:call-template>
    <table>
      <tr><th>No.</th><th>Exception</th><th>Handler</th><th>Default handler</th></tr>
      <xsl:for-each select="Core/Exception">
        <tr><td><xsl:value-of select="@no"/></td><td><xsl:value-of select="@type"/></td>
          <td><xsl:value-of select="@hdr"/></td><td><xsl:value-of select="@default"/></td></tr>
      </xsl:for-each>
    </table>
    <h2>Clock</h2>
    <xsl:for-each select="Clock/*[not(self::Divider or self::Generator)]">
      <h3><xsl:value-of select="name()"/></h3>
      <xsl:call-template name="values"><xsl:with-param name="node" select="."/></xsl:call-template>
    </xsl:for-each>
    <xsl:for-each select="Clock/Divider/IDIV | Clock/Generator/OUTCLK">
      <h3><xsl:value-of select="name()"/>&#160;<xsl:value-of select="@name"/></h3>
      <xsl:call-template name="values"><xsl:with-param name="node" select="."/></xsl:call-template>
    </xsl:for-each>
    <h2>UART</h2>
    <xsl:for-each select="UART">
      <h3><xsl:value-of select="@name"/></h3>
      <xsl:call-template name="values"><xsl:with-param name="node" select="."/></xsl:call-template>
    </xsl:for-each>
    <h2>GPIO</h2>
    <table>
      <tr><th>Port</th><th>Settings</th></tr>
      <xsl:for-each select="GPIO">
        <tr><td><xsl:value-of select="position() - 1"/></td>
          <td><xsl:for-each select="*"><xsl:value-of select="name()"/>=<xsl:value-of select="."/>&#160;</xsl:for-each></td></tr>
      </xsl:for-each>
    </table>
    <h2>Pin configuration</h2>
    <table>
      <tr><th>Block</th><th>Pin</th><th>Value</th></tr>
      <xsl:for-each select="IOConfig//Pin">
        <tr><td><xsl:value-of select="../@name"/></td><td><xsl:value-of select="@name"/><xsl:value-of select="@no"/></td>
          <td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
    <xsl:if test="Ethernet">
      <h2>Ethernet</h2>
      <xsl:for-each select="Ethernet">
        <xsl:call-template name="values"><xsl:with-param name="node" select="."/></xsl:call-template>
      </xsl:for-each>
    </xsl:if>
    <xsl:if test="DSPLOG">
      <h2>Dispatch trace</h2>
      <xsl:call-template name="values"><xsl:with-param name="node" select="DSPLOG"/></xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- The leaf children of node as name / value rows. -->
  <xsl:template name="values">
    <xsl:param name="node"/>
    <table>
      <tr><th>Name</th><th>Value</th></tr>
      <xsl:for-each select="$node/*[not(*)][not(self::Exception)]">
        <tr><td><xsl:value-of select="name()"/></td><td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
