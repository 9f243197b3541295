<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of a file received from STS-Web (root STS_EDT): one table per list of the nomenclatures
     and of the data, one row per record: its attributes (its code), then the texts of its simple fields.
     Every text is copied by xsl:value-of, escaped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:template match="/STS_EDT">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>STSWEB : données</title>
      </head>
      <body>
        <xsl:for-each select="NOMENCLATURES/* | DONNEES/*">
          <h2 id="{name()}"><xsl:value-of select="name()"/></h2>
          <table border="1">
            <xsl:for-each select="*">
              <tr>
                <xsl:for-each select="@*">
                  <td><xsl:value-of select="name()"/> : <xsl:value-of select="."/></td>
                </xsl:for-each>
                <xsl:for-each select="*[not(*)]">
                  <td><xsl:value-of select="."/></td>
                </xsl:for-each>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
