<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of a file received from STS-Web (root STS_EDT): the establishment and the year, then one
     link per list of the file into the data page. Every text is copied by xsl:value-of, escaped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:template match="/STS_EDT">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>STSWEB : <xsl:value-of select="PARAMETRES/UAJ/@CODE"/></title>
      </head>
      <body>
        <h1>Fichier STSWEB reçu</h1>
        <p>Etablissement : <xsl:value-of select="PARAMETRES/UAJ/@CODE"/> - <xsl:value-of select="PARAMETRES/UAJ/DENOM_PRINC"/>
          <xsl:text> </xsl:text><xsl:value-of select="PARAMETRES/UAJ/DENOM_COMPL"/></p>
        <p>Année scolaire : <xsl:value-of select="PARAMETRES/ANNEE_SCOLAIRE/ANNEE"/></p>
        <ul>
          <xsl:for-each select="NOMENCLATURES/* | DONNEES/*">
            <li><a href="donnees.html#{name()}"><xsl:value-of select="name()"/></a> (<xsl:value-of select="count(*)"/>)</li>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
