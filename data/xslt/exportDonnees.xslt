<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of a file written for STS-Web (root EDT_STS): one table per list, one row per record:
     its attributes, then the texts of its simple fields, then its nested records' fields. With an
     associated import file (the parameter nomDocumentImportAssocie), each code of a field "CODE_X" or of
     an attribute "CODE_X" gets the long label of the import's record X of that code (CODE_ARE: its
     TYPE_AHE). Every text is copied by xsl:value-of, escaped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:variable name="import" select="document($nomDocumentImportAssocie)[$nomDocumentImportAssocie != '']"/>

  <xsl:template name="libelle">
    <xsl:param name="nom"/>
    <xsl:param name="code"/>
    <xsl:if test="$import and starts-with($nom, 'CODE_')">
      <xsl:variable name="genre" select="substring-after($nom, 'CODE_')"/>
      <xsl:variable name="article"
                    select="$import//*[(local-name() = $genre or ($genre = 'ARE' and local-name() = 'TYPE_AHE')) and @CODE = $code][1]"/>
      <xsl:if test="$article">
        <xsl:text> (</xsl:text><xsl:value-of select="$article/LIBELLE_LONG"/><xsl:text>)</xsl:text>
      </xsl:if>
    </xsl:if>
  </xsl:template>

  <xsl:template name="champs">
    <xsl:for-each select="@*">
      <td><xsl:value-of select="name()"/> : <xsl:value-of select="."/>
        <xsl:call-template name="libelle"><xsl:with-param name="nom" select="name()"/><xsl:with-param name="code" select="string(.)"/></xsl:call-template></td>
    </xsl:for-each>
    <xsl:for-each select="*[not(*)]">
      <td><xsl:value-of select="name()"/> : <xsl:value-of select="."/>
        <xsl:call-template name="libelle"><xsl:with-param name="nom" select="name()"/><xsl:with-param name="code" select="string(.)"/></xsl:call-template></td>
    </xsl:for-each>
  </xsl:template>

  <xsl:template match="/EDT_STS">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>STSWEB : données</title>
      </head>
      <body>
        <xsl:for-each select="DONNEES/* | DONNEES/STRUCTURE/*">
          <xsl:if test="name() != 'STRUCTURE'">
            <h2 id="{name()}"><xsl:value-of select="name()"/></h2>
            <table border="1">
              <xsl:for-each select="*">
                <tr>
                  <xsl:call-template name="champs"/>
                  <xsl:for-each select=".//*[*[not(*)] or @*][not(self::SERVICES)]">
                    <td><table border="1"><tr><td><xsl:value-of select="name()"/></td><xsl:call-template name="champs"/></tr></table></td>
                  </xsl:for-each>
                </tr>
              </xsl:for-each>
            </table>
          </xsl:if>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
