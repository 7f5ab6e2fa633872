<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Ctec</name>
    <message>
        <source>Alarma</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación Módulo &apos;Remote&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaulaTipusEquip</name>
    <message>
        <source>Equipo no configurado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvel</name>
    <message>
        <source>Accesos<byte value="xd"/>
Funcionamiento del botón </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd"/>
Parámetro : a partir de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accesos<byte value="xd"/>
Nombre descriptivo del botón </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Accesos<byte value="xd"/>
Tiempo que está abriéndose, botón </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Accesos<byte value="xd"/>
Tiempo que está abierto, botón </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Accesos<byte value="xd"/>
Tiempo que está cerrándose, botón </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avería</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvel::tables</name>
    <message>
        <source>Código CID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
