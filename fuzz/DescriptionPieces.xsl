<?xml version="1.0" encoding="UTF-8"?>
<!--
  Cuts a description markup file into small description files, the seeds of
  the fuzz targets that read descriptions: one file per child of
  "Configurations", a child with more than $group children cut into pieces of
  $group. Each piece keeps the root's other sections ("Identity",
  "SourceGeneration") and "chips" with only the chip called $chip; the first
  piece also holds the child of "Configurations" called $shared, which the
  others refer to, so that one seed has both. The chip description also
  gives one piece with every chip and no configurations. Comments and
  whitespace between elements are left out.

  xsltproc -stringparam folder OUT/ -stringparam prefix NAME
           [-stringparam chip NAME] [-stringparam shared NAME]
           [-param group N] DescriptionPieces.xsl FILE.wemel
  writes OUT/NAME-<child>[-<piece>].xml.
-->
<xsl:stylesheet version="1.0"
                xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:exsl="http://exslt.org/common"
                extension-element-prefixes="exsl">
  <xsl:param name="folder" select="''"/>
  <xsl:param name="prefix" select="'piece'"/>
  <xsl:param name="chip" select="''"/>
  <xsl:param name="shared" select="''"/>
  <xsl:param name="group" select="8"/>

  <xsl:strip-space elements="*"/>
  <xsl:output method="text"/>

  <xsl:template match="/Settings">
    <xsl:for-each select="Configurations/*">
      <xsl:variable name="name" select="translate(@name, ' /\:', '____')"/>
      <xsl:variable name="first" select="not(@name = $shared or preceding-sibling::*[not(@name = $shared)])"/>
      <xsl:choose>
        <xsl:when test="count(*) &gt; $group">
          <xsl:for-each select="*[position() mod $group = 1]">
            <xsl:call-template name="piece">
              <xsl:with-param name="file" select="concat($name, '-', position())"/>
              <xsl:with-param name="part" select=". | following-sibling::*[position() &lt; $group]"/>
              <xsl:with-param name="first" select="$first and position() = 1"/>
            </xsl:call-template>
          </xsl:for-each>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="piece">
            <xsl:with-param name="file" select="$name"/>
            <xsl:with-param name="part" select="node()"/>
            <xsl:with-param name="first" select="$first"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:for-each>
    <xsl:if test="chips">
      <exsl:document href="{$folder}{$prefix}-chips.xml" method="xml" encoding="UTF-8">
        <Settings>
          <xsl:apply-templates select="*[not(self::Configurations)]" mode="copy"/>
        </Settings>
      </exsl:document>
    </xsl:if>
  </xsl:template>

  <!-- One piece: the current child of "Configurations" holding only part,
       after the shared child when first. -->
  <xsl:template name="piece">
    <xsl:param name="file"/>
    <xsl:param name="part"/>
    <xsl:param name="first"/>
    <xsl:variable name="child" select="ancestor-or-self::*[parent::Configurations]"/>
    <exsl:document href="{$folder}{$prefix}-{$file}.xml" method="xml" encoding="UTF-8">
      <Settings>
        <xsl:for-each select="/Settings/*">
          <xsl:choose>
            <xsl:when test="self::chips">
              <chips>
                <xsl:apply-templates select="@*|chip[@name = $chip]" mode="copy"/>
              </chips>
            </xsl:when>
            <xsl:when test="self::Configurations">
              <Configurations>
                <xsl:if test="$first">
                  <xsl:apply-templates select="*[@name = $shared]" mode="copy"/>
                </xsl:if>
                <xsl:for-each select="$child">
                  <xsl:copy>
                    <xsl:apply-templates select="@*" mode="copy"/>
                    <xsl:apply-templates select="$part" mode="copy"/>
                  </xsl:copy>
                </xsl:for-each>
              </Configurations>
            </xsl:when>
            <xsl:otherwise>
              <xsl:apply-templates select="." mode="copy"/>
            </xsl:otherwise>
          </xsl:choose>
        </xsl:for-each>
      </Settings>
    </exsl:document>
  </xsl:template>

  <xsl:template match="@*|*|text()" mode="copy">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()" mode="copy"/>
    </xsl:copy>
  </xsl:template>
  <xsl:template match="comment()|processing-instruction()" mode="copy"/>
</xsl:stylesheet>
