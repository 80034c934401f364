#!/usr/bin/env python3
"""Hand calculations behind the expected values of the sand, silt, rock and liquefied-sand
p-y tests (tests/soil/*_test.cpp), written out from the criteria's formulas independently of the
engine. Constants the engine holds in single precision are rounded with f().

    python3 tests/soil/reference/sand_rock_hand_calcs.py
"""
import math, struct
def f(x): return struct.unpack('f', struct.pack('f', x))[0]
pi = 2*math.asin(1)

# SandFactorLookup
R=[0,0.5,1,1.5,2,2.5,3,4,5,6]
T={'As':[2.83,2.48,2.11,1.76,1.48,1.23,1.06,0.9,0.88,0.88],
   'Ac':[0.75,0.93,1.07,1.11,1.03,0.98,0.94,0.9,0.88,0.88],
   'Bs':[2.14,1.83,1.54,1.27,1.05,0.86,0.71,0.53,0.5,0.5],
   'Bc':[0.53,0.72,0.83,0.86,0.82,0.77,0.7,0.55,0.55,0.55]}
def lookup(r,t):
    v=[f(a) for a in T[t]]; rr=[f(a) for a in R]
    i=1
    while i<9 and not r<rr[i]: i+=1
    return v[i-1]+(v[i]-v[i-1])*(r-rr[i-1])/(rr[i]-rr[i-1])
def wedge(phi,k0):
    a=phi/2; b=pi/4+phi/2; ka=math.tan(pi/4-phi/2)**2; kp=math.tan(b)**2
    c1=math.tan(b)*(kp*math.tan(a)+k0*((1/math.cos(a)+1)*math.sin(b)*math.tan(phi)-math.tan(a)))
    c2=kp-ka; c3=kp*kp*(kp+k0*math.tan(phi))-ka
    return dict(phi=phi,a=a,b=b,ka=ka,kp=kp,c1=c1,c2=c2,c3=c3,k0=k0)
def pst(w,g,zz,b):
    phi,a,be,k0,ka=w['phi'],w['a'],w['b'],w['k0'],w['ka']
    return g*zz*(k0*zz*math.tan(phi)*math.sin(be)/(math.tan(be-phi)*math.cos(a)) + math.tan(be)/math.tan(be-phi)*(b+zz*math.tan(be)*math.tan(a)) + k0*zz*math.tan(be)*(math.tan(phi)*math.sin(be)-math.tan(a)) - ka*b)
def psd(w,g,z,b):
    be=w['b']; return w['ka']*b*g*z*(math.tan(be)**8-1)+w['k0']*b*g*z*math.tan(w['phi'])*math.tan(be)**4
def sandcurve(pu,pm,b,kx,zz):
    yu=3*b/80; ym=b/60; m=(pu-pm)/(yu-ym); n=pm/(m*ym); C=pm/ym**(1/n)
    yk=(C/kx)**(n/(n-1)) if zz>0 else 2*b
    def p(y):
        if y>=yu: v=pu
        elif y>=ym: v=pm+m*(y-ym)
        elif y>yk: v=C*y**(1/n)
        else: v=kx*y
        return min(v,kx*y)
    return p, dict(yu=yu,ym=ym,m=m,n=n,C=C,yk=yk)

print('=== sand')
b=24.0; g=0.0361; phi=35*pi/180; k=90.0
w=wedge(phi,f(0.4))
for z in (48.0, 240.0):
  for st in (True, False):
    s1=pst(w,g,z,b); s2=psd(w,g,z,b); ps=min(s1,s2)
    A=lookup(z/b,'As' if st else 'Ac'); B=lookup(z/b,'Bs' if st else 'Bc')
    pu=A*ps; pm=B*ps; kx=k*z
    p,d=sandcurve(pu,pm,b,kx,z)
    print('z',z,'static',st,'pst %.10g psd %.10g A %.10g B %.10g pu %.10g pm %.10g kx %.10g'%(s1,s2,A,B,pu,pm,kx))
    print('  yk %.10g ym %.10g yu %.10g n %.10g'%(d['yk'],d['ym'],d['yu'],d['n']))
    for y in (d['yk']/2, (d['yk']+d['ym'])/2, (d['ym']+d['yu'])/2, 2.0):
      print('   y %.10g p %.12g mod %.12g'%(y,p(y),p(y)/y))

print('=== API sand')
b=24.0; g=0.0361; phi=35*pi/180; k=90.0; w=wedge(phi,0.4)
print('C1 %.10g C2 %.10g C3 %.10g trans %.10g'%(w['c1'],w['c2'],w['c3'], b*(w['c3']-w['c2'])/w['c1']))
def api(z,zz,st):
    pct=(w['c1']*zz+w['c2']*b)*g*zz
    deep = zz - b*(w['c3']-w['c2'])/w['c1'] > 0
    pcd = w['c3']*b*g*(z if deep else zz)
    ps = pcd if deep else pct
    A = max(3-f(0.8)*zz/b, f(0.9)) if st else f(0.9)
    pu=A*ps; kx=k*zz
    return pct,pcd,ps,A,pu,kx,deep
for z in (48.0,96.0,240.0,480.0):
  for st in (True,False):
    pct,pcd,ps,A,pu,kx,deep=api(z,z,st)
    print(z,st,'pct %.10g pcd %.10g A %.10g pu %.12g kx %g deep %s'%(pct,pcd,A,pu,kx,deep))
    for y in (0.05,0.5,3.0): print('   y',y,'p %.12g'%(pu*math.tanh(y/(pu/kx))))
# lower layer below vuggy (top 48): node z=480, zz=432
pct,pcd,ps,A,pu,kx,deep=api(480.0,432.0,True); print('lower',pct,pcd,A,pu,kx,deep, 'p(3)=%.12g'%(pu*math.tanh(3/(pu/kx))))

print('--- liquefied SI b=0.6 gamma=9, z=2 (zl=2)')
def liq(zl,g,b,units,y):
    s=zl*g
    T = (s/f(0.036))*f(0.0254)+1 if units==1 else s/10+1
    A=f(3.0e-7)*T**f(6.05); B=f(2.80)*T**f(0.11); C=f(2.85)*T**(-f(0.41))
    if units==1:
        Pd=f(3.81)*math.log(f(0.0254)*b)+f(5.6)
        raw=lambda yy: A*(B*f(25.4)*yy)**C*Pd*f(5.7143); lim=85.0
    else:
        Pd=f(3.81)*math.log(b)+f(5.6)
        raw=lambda yy: A*(B*1000*yy)**C*Pd; lim=15.0
    Pu=raw(0.5*b)
    return max(0,min(min(raw(y),lim),Pu)), Pu, (T,A,B,C,Pd)
for y in (0.001343, 0.005, 0.02, 0.1, 0.3):
    p,Pu,c=liq(2.0,9.0,0.6,2,y); print('y',y,'p %.12g Pu %.12g'%(p,Pu), c)
y1=10**(f(0.12800537)*1)/1000
p,Pu,c=liq(2.0,9.0,0.6,2,y1); print('y1 %.15g p %.12g mod %.12g'%(y1,p,p/y1))
# ym=2 pm=0.5, deflection 0.02 -> y=0.01
p,Pu,c=liq(2.0,9.0,0.6,2,0.01); print('mult: p(0.01)=%.12g mod=%.12g'%(p,p*0.5/0.02))
print('--- liquefied English b=24 in, gamma=0.0361 pci, z=100 in')
for y in (0.05,0.5,2.0,6.0):
    p,Pu,c=liq(100.0,0.0361,24.0,1,y); print('y',y,'p %.12g Pu %.12g'%(p,Pu), c)
for zl in (400.0,):
  for y in (0.5,2.0,6.0,12.0):
    p,Pu,c=liq(zl,0.0361,24.0,1,y); print('zl',zl,'y',y,'p %.12g Pu %.12g'%(p,Pu), 'raw', c)
print('defaults', [10**(f(0.12800537)*i) for i in range(1,18)])
print('--- vuggy')
b=24.0; su=1000.0; g=0.0361
es0=2000*su; y1=f(0.0004)*b; p1=es0*y1; y2=y1+(su*b-p1)/(100*su)
print('es0 %.10g y1 %.10g p1 %.10g y2 %.12g res %.12g'%(es0,y1,p1,y2,2*f(1.69)*b*g))
print('--- weak rock')
b=24.0; c=500.0; ar=1-50*0.006666666828095913; er=1e5; krm=0.0005; ca=500.0
for X in (48.0,72.0,96.0):
    xr=X+f(1e-8)
    if xr<=3*b: pur=2*ca*(b+f(1.4)*xr)*ar; kir=(100+400*xr/(3*b))*er
    else: pur=2*ca*f(5.2)*b*ar; kir=500*er
    yrm=krm*b; ya=((0.5*pur/yrm**0.25)/kir)**(4/3)
    print('X',X,'pur %.12g kir %.12g yrm %.10g ya %.12g'%(pur,kir,yrm,ya))
    for y in (ya/2, 0.01, 0.1):
        p = kir*y if y<ya else min(0.5*pur*(y/yrm)**0.25,pur); print('   y %.10g p %.12g'%(y,p))
print('shallow formula at 72:', 2*ca*(b+f(1.4)*72)*ar, ' deep:', 2*ca*f(5.2)*b*ar)
print('--- silt')
b=24.0; g=0.0361; phi=30*pi/180; c=5.0; k=50.0; w=wedge(phi,0.4)
for z in (48.0,240.0):
  for st in (True,False):
    s1=pst(w,g,z,b); s2=psd(w,g,z,b); ps=min(s1,s2)
    pc=c*b*min(3+g*z/c+0.5*z/b,9)
    A=lookup(z/b,'As' if st else 'Ac'); B=lookup(z/b,'Bs' if st else 'Bc')
    pu=A*ps+pc; pm=1.5*ps+1.5*pc; kx=k*z
    p,d=sandcurve(pu,pm,b,kx,z)
    print(z,st,'pst %.10g psd %.10g pc %.10g A %.10g pu %.12g pm %.12g yk %.10g n %.6g'%(s1,s2,pc,A,pu,pm,d['yk'],d['n']))
    for y in (d['yk']/2,(d['yk']+d['ym'])/2,0.65,2.0): print('   y %.10g p %.12g'%(y,p(y)))
# c = 0
z=48.0; s1=pst(w,g,z,b); s2=psd(w,g,z,b); ps=min(s1,s2); A=lookup(2,'As'); pu=A*ps; pm=1.5*ps
p,d=sandcurve(pu,pm,b,k*z,z); print('c=0 pu %.12g pm %.12g p(0.65) %.12g p(2) %.12g'%(pu,pm,p(0.65),p(2.0)))
w=wedge(35*pi/180,f(0.4)); s=pst(w,0.0361,24.0,120.0); print('sand cap level: pst(24, b=120) %.12g A %.10g pu %.12g'%(s,lookup(0.2,'As'),lookup(0.2,'As')*s))

print('=== layer sums and lower layers')
b=24.0; g=0.0361; w=wedge(35*pi/180,f(0.4)); tot=0
for z in (48,96,144,192,240):
  pu=lookup(z/b,'As')*min(pst(w,g,z,b),psd(w,g,z,b)); tot+=48*pu+(10*pu if z==240 else 0)
print('sand sum 0..250 in: %.16g'%tot)
_,pu1,_=liq(1.0,9.0,0.6,2,0.1); _,pu2,_=liq(2.0,9.0,0.6,2,0.1)
print('liquefied Pu(1 m) %.16g Pu(2 m) %.16g'%(pu1,pu2))
ar=1-50*0.006666666828095913
def pur(ca,xr): return 2*ca*(24.0+f(1.4)*xr)*ar if xr<=72 else 2*ca*f(5.2)*24.0*ar
p24=pur(500,24+f(1e-8)); p48=pur(500,48+f(1e-8))
print('weak rock sum 0..60 in: %.16g'%(2*24*p24+2*24*p48+2*12*p48))
print('weak rock lower layer, ca = 524, xr = 48: pur %.16g'%pur(524,48+f(1e-8)))
print('liquefied English b=12 in z=10 in y=8 in: p %.16g'%liq(10.0,0.0361,12.0,1,8.0)[0])
